#pragma once
// The one window of a program: a frameless window the size of the screen (by default), its
// geometry in twips, a back colour, key preview, the Load and Unload events, and the mouse
// pointer shown or hidden over all of it.
//
// A program's window derives from Form and holds its controls as members, created with the
// form (or a frame or picture box of it) as their container:
//
//   class FormOvrinGS : public platform::Form {
//     platform::Label LblID{*this};
//     platform::Frame FrmDatos{*this};
//     platform::ControlArray<platform::TextBox> Dato{FrmDatos, "Dato"};
//     ...
//   };
//
// Controls must not outlive their form. The window stays hidden until the program calls
// show(), as the designs show it when loading is done.

#include "platform/controls.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

class Form : public InputTarget, public Container {
 public:
  Form();
  ~Form() override;

  // Sets what the programs need before the QApplication exists: no high-DPI scaling, so one
  // logical pixel is one device pixel (the stimuli's visual angles depend on it).
  static void prepareApplication();

  // Form_Load, run by load(); Form_Unload, run by unload() and when the window is closed:
  // setting cancel to a non-zero value keeps the window.
  std::function<void()> Load;
  std::function<void(int& cancel)> Unload;

  void load();
  // Runs Unload; unless it cancels, hides the window (the program ends when its last window
  // goes, if the event loop runs). True when the window was unloaded.
  bool unload();

  // ---- geometry in twips (the screen's size at creation)
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void move(double left, double top, double width, double height);
  // ScaleWidth/ScaleHeight: the inside, in twips (the window has no border).
  double scaleWidth() const { return width_; }
  double scaleHeight() const { return height_; }

  void show();
  void hide();
  bool visible() const;

  Color backColor() const { return backColor_; }
  void setBackColor(Color color);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color color) { foreColor_ = color; }
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // KeyPreview: the form's KeyDown and KeyPress see every key before the control with the
  // focus does (and may swallow it).
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool on) { keyPreview_ = on; }

  // The pointer over the whole window: hidden, it is blank over every control whatever their
  // own pointer; shown again, each control has its own pointer back.
  bool pointerVisible() const { return pointerVisible_; }
  void setPointerVisible(bool on);
  MousePointer mousePointer() const { return pointer_; }
  void setMousePointer(MousePointer pointer);
  void setMouseIcon(const QImage& icon);

  // ActiveControl: the control with the focus; nullptr when none has it.
  Control* activeControl() const { return focused_; }
  // Every control of the window, in the order they were created.
  const std::vector<Control*>& controls() const { return controls_; }

  QWidget* widget() const { return widget_; }
  QImage grab() const;
  void refresh();

  // Container
  QWidget* containerWidget() const override { return widget_; }
  Form& form() const override { return const_cast<Form&>(*this); }
  bool isShown() const override { return true; }
  bool acceptsInput() const override { return enabled_; }

 protected:
  QWidget* mouseWidget() const override { return widget_; }
  QWidget* originWidget() const override { return widget_; }
  // Keys typed at the window go to the control with the focus, or to the form itself.
  QWidget* keyWidget() const override;
  bool isFormItself() const override { return true; }
  void focusIn() override;

 private:
  friend class Control;
  friend class InputTarget;
  friend class FormWidget;
  void registerControl(Control* control);
  void unregisterControl(Control* control);
  // The focus moved to `control` (nullptr: to no control): LostFocus, then GotFocus.
  void noteFocus(Control* control);
  void giveFocus(Control* control);
  void applyGeometry();
  void applyPointer();
  bool closeRequested();  // the window system closes the window

  QWidget* widget_ = nullptr;
  std::vector<Control*> controls_;
  Control* focused_ = nullptr;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Color backColor_ = syscolor::ButtonFace;
  Color foreColor_ = syscolor::ButtonText;
  QString caption_;
  bool enabled_ = true;
  bool keyPreview_ = false;
  bool pointerVisible_ = true;
  MousePointer pointer_ = MousePointer::Default;
  QImage mouseIcon_;
  bool loaded_ = false;
  bool unloading_ = false;
};

}  // namespace platform
