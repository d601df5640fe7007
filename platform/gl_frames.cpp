#include "platform/gl_frames.h"

#include <QElapsedTimer>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Texture coordinates follow the picture's rows: its top row at the top of the surface.
constexpr const char* kVertexShader = R"(
attribute vec2 posicion;
varying vec2 coordenada;
void main() {
  coordenada = vec2((posicion.x + 1.0) * 0.5, (1.0 - posicion.y) * 0.5);
  gl_Position = vec4(posicion, 0.0, 1.0);
}
)";

// The picture's bytes are uploaded as they lie in memory (B, G, R, X for RGB32), so the
// channels are put back in order here instead of converting every pixel on the CPU.
constexpr const char* kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D imagen;
varying vec2 coordenada;
void main() {
  gl_FragColor = vec4(texture2D(imagen, coordenada).bgr, 1.0);
}
)";

// Longest wait for the window system to show a surface just mapped before swapping anyway.
constexpr int kExposeWaitMs = 500;

}  // namespace

class GlSurface final : public QWindow {
 public:
  GlSurface() {
    setSurfaceType(QWindow::OpenGLSurface);
    setFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    QSurfaceFormat format;
    format.setSwapInterval(1);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    setFormat(format);
  }

  ~GlSurface() override {
    if (context_ && context_->makeCurrent(this)) {
      auto* f = context_->functions();
      if (texture_) f->glDeleteTextures(1, &texture_);
      if (program_) f->glDeleteProgram(program_);
      context_->doneCurrent();
    }
  }

  bool initialize(QString* why) {
    create();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(requestedFormat());
    if (!context_->create()) return fail(why, QStringLiteral("no OpenGL context could be made"));
    if (!context_->makeCurrent(this)) return fail(why, QStringLiteral("the OpenGL context cannot be made current"));
    auto* f = context_->functions();
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return fail(why, QStringLiteral("the surface's shaders do not compile"));
    program_ = f->glCreateProgram();
    f->glAttachShader(program_, vs);
    f->glAttachShader(program_, fs);
    f->glBindAttribLocation(program_, 0, "posicion");
    f->glLinkProgram(program_);
    f->glDeleteShader(vs);
    f->glDeleteShader(fs);
    GLint linked = 0;
    f->glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) return fail(why, QStringLiteral("the surface's shaders do not link"));
    f->glGenTextures(1, &texture_);
    f->glBindTexture(GL_TEXTURE_2D, texture_);
    // Pixel for pixel: no filtering may blend a stimulus's pixels.
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    renderer_ = QString::fromLatin1(reinterpret_cast<const char*>(f->glGetString(GL_RENDERER)));
    swapInterval_ = context_->format().swapInterval();
    context_->doneCurrent();
    return true;
  }

  // Uploads `picture` (when given), draws, swaps and finishes: returns the instant after.
  double frame(const QImage* picture) {
    QElapsedTimer work;
    work.start();
    if (!context_->makeCurrent(this)) return clock().preciseMsecs();
    auto* f = context_->functions();
    f->glBindTexture(GL_TEXTURE_2D, texture_);
    if (picture && !picture->isNull()) upload(*picture);
    const qreal ratio = devicePixelRatio();
    const GLint w = static_cast<GLint>(width() * ratio);
    const GLint h = static_cast<GLint>(height() * ratio);
    f->glViewport(0, 0, w, h);
    // A picture that covers the surface leaves nothing to clear.
    if (!textureSize_.isValid() || textureSize_ != QSize(w, h)) {
      f->glClearColor(0, 0, 0, 1);
      f->glClear(GL_COLOR_BUFFER_BIT);
    }
    if (textureSize_.isValid()) {
      static const GLfloat quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
      f->glUseProgram(program_);
      f->glUniform1i(f->glGetUniformLocation(program_, "imagen"), 0);
      f->glEnableVertexAttribArray(0);
      f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
      f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      f->glDisableVertexAttribArray(0);
    }
    context_->swapBuffers(this);
    f->glFinish();
    const double t = clock().preciseMsecs();
    lastWorkMs_ = work.nsecsElapsed() / 1e6;
    return t;
  }

  QString renderer() const { return renderer_; }
  int swapInterval() const { return swapInterval_; }
  double lastWorkMs() const { return lastWorkMs_; }

  // A frame asked for while the surface is not yet on the screen waits for its exposure: the
  // GL driver talks to the X server on a connection of its own, and a frame it sends before
  // the server has mapped the window is lost.
  std::function<void()> pendingFrame;
  bool exposedSinceShown = false;

 protected:
  void exposeEvent(QExposeEvent*) override {
    if (isExposed()) exposedSinceShown = true;
    if (isExposed() && pendingFrame) {
      auto run = std::move(pendingFrame);
      pendingFrame = {};
      QTimer::singleShot(0, this, run);
    }
  }

 private:
  static bool fail(QString* why, const QString& reason) {
    if (why) *why = reason;
    return false;
  }

  GLuint compile(GLenum type, const char* source) {
    auto* f = context_->functions();
    const GLuint shader = f->glCreateShader(type);
    f->glShaderSource(shader, 1, &source, nullptr);
    f->glCompileShader(shader);
    GLint ok = 0;
    f->glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      f->glDeleteShader(shader);
      return 0;
    }
    return shader;
  }

  void upload(const QImage& picture) {
    auto* f = context_->functions();
    const QImage* source = &picture;
    QImage converted;
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32) {
      converted = picture.convertToFormat(QImage::Format_RGB32);
      source = &converted;
    }
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows are packed for the formats above (4 bytes a pixel), so bytesPerLine is width * 4.
    // Uploaded as the bytes lie (a plain copy; converting to GL's order costs more than the
    // shader's swizzle, measured on Mesa's software GL).
    if (source->size() != textureSize_) {
      f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, source->width(), source->height(), 0, GL_RGBA,
                      GL_UNSIGNED_BYTE, source->constBits());
      textureSize_ = source->size();
    } else {
      f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source->width(), source->height(), GL_RGBA,
                         GL_UNSIGNED_BYTE, source->constBits());
    }
  }

  std::unique_ptr<QOpenGLContext> context_;
  GLuint program_ = 0;
  GLuint texture_ = 0;
  QSize textureSize_;
  QString renderer_;
  int swapInterval_ = 0;
  double lastWorkMs_ = 0;
};

GlFrameSource::~GlFrameSource() {
  // The container owns the surface.
  delete container_;
}

QString GlFrameSource::name() const {
  return QStringLiteral("OpenGL (%1), swap interval %2").arg(surface_->renderer()).arg(surface_->swapInterval());
}

double GlFrameSource::nominalPeriodMs() const {
  const QScreen* screen = surface_->screen() ? surface_->screen() : QGuiApplication::primaryScreen();
  const double hz = screen ? screen->refreshRate() : 0;
  return hz > 1 ? 1000.0 / hz : k60HzPeriodMs;
}

void GlFrameSource::setVisible(bool visible) {
  if (visible && !container_->isVisible()) surface_->exposedSinceShown = false;
  if (visible) {
    container_->setGeometry(host_->rect());
    container_->raise();
  }
  container_->setVisible(visible);
}

void GlFrameSource::requestFrame(const QImage* picture, std::function<void(double)> onSwapped) {
  QImage next = picture ? *picture : QImage();
  const bool replace = picture != nullptr;
  QPointer<GlSurface> surface = surface_;
  auto run = [surface, next, replace, onSwapped] {
    if (!surface) return;
    surface->pendingFrame = {};
    onSwapped(surface->frame(replace ? &next : nullptr));
  };
  // From the event loop, so that input is served between frames.
  if (surface_->isExposed() && surface_->exposedSinceShown) {
    QTimer::singleShot(0, surface_, run);
  } else {
    surface_->pendingFrame = run;
    QTimer::singleShot(kExposeWaitMs, surface_, [surface] {
      if (surface && surface->pendingFrame) {
        auto late = std::move(surface->pendingFrame);
        surface->pendingFrame = {};
        late();
      }
    });
  }
}

double GlFrameSource::swapNow(const QImage* picture) {
  return surface_->frame(picture);
}

bool GlFrameSource::onScreen() const {
  return container_->isVisible() && surface_->isExposed() && surface_->exposedSinceShown;
}

double GlFrameSource::lastFrameWorkMs() const { return surface_->lastWorkMs(); }

std::unique_ptr<GlFrameSource> openGlFrameSource(QWidget* host, QString* why) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
    if (why) *why = QStringLiteral("the %1 platform has no display").arg(platform);
    return nullptr;
  }
  if (!host) {
    if (why) *why = QStringLiteral("no board");
    return nullptr;
  }
  auto* surface = new GlSurface();
  QString reason;
  if (!surface->initialize(&reason)) {
    delete surface;
    if (why) *why = reason;
    return nullptr;
  }
  std::unique_ptr<GlFrameSource> source(new GlFrameSource());
  source->host_ = host;
  source->surface_ = surface;
  source->container_ = QWidget::createWindowContainer(surface, host);
  source->container_->setAttribute(Qt::WA_TransparentForMouseEvents);
  source->container_->setFocusPolicy(Qt::NoFocus);
  source->container_->setGeometry(host->rect());
  source->container_->hide();
  return source;
}

QImage boardPicture(QWidget* host) {
  if (!host) return QImage();
  QWidget* window = host->window();
  const QRect area(host->mapTo(window, QPoint(0, 0)), host->size());
  return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform
