/*
 * Paints button pictures in code and encodes them as PNG bytes. PintaBoton3D matches a control's
 * name against small tables and hands IconoPropio one of the painters Punta, Cambio or Paso, or
 * takes a ready icon from IconoBoton. BytesBoton3D calls it at the default size and encodes the
 * result in memory, while RutaBoton3D builds the relative path for the same name. A name that
 * matches nothing yields a null image, which becomes an empty byte array.
 */
#include "tools/medios/botones_3d.h"

#include "programs/stereo_viewer/botones_teclado.h"
#include "shell/iconos.h"

#include <QBuffer>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <functional>

namespace veq::medios {

namespace {

const QColor kTrazo(244, 246, 250);
const QColor kSombra(20, 26, 44);
const QColor kRojo(236, 72, 72);
const QColor kCian(110, 210, 240);

QPen Pluma(const QColor& c, double ancho) { return QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A filled arrow head pointing by the angle (0 right, 90 down), on the 100 x 100 grid.
void Punta(QPainter& p, double angulo, const QColor& color) {
  p.save();
  // The origin moves to the grid's centre first, so the head turns about (50, 50). With y growing
  // downwards, 90 takes the tip from (80, 50) to (50, 80).
  p.translate(50, 50);
  p.rotate(angulo);
  QPolygonF t;
  t << QPointF(30, 0) << QPointF(-22, -28) << QPointF(-22, 28);
  p.setPen(Pluma(kSombra, 4));
  p.setBrush(color);
  p.drawPolygon(t);
  p.restore();
}

// Two arrows the opposite way, in the anaglyph's two colours: the eyes trade places.
void Cambio(QPainter& p) {
  const auto flecha = [&p](double y, double desde, double hasta, const QColor& c) {
    p.setPen(Pluma(c, 8));
    p.drawLine(QPointF(desde, y), QPointF(hasta, y));
    const double s = hasta > desde ? 1 : -1;
    QPolygonF t;
    // The sign s turns the head the way the shaft runs. From 22 to 70 the tip lands at 78 and the
    // base at 60; from 78 to 30 they land at 22 and 40, so both arrows span 22 to 78.
    t << QPointF(hasta + s * 8, y) << QPointF(hasta - s * 10, y - 12) << QPointF(hasta - s * 10, y + 12);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(t);
  };
  flecha(36, 22, 70, kRojo);
  flecha(64, 78, 30, kCian);
}

// A step of level (three stacked bars) or of figure (a square), with its sign.
void Paso(QPainter& p, bool nivel, bool mas) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Pluma(QColor(180, 196, 222), 5));
  if (nivel) {
    // The bars lie at y 30, 44 and 58, the same height as the square of the other case.
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(18, 30 + 14 * k), QPointF(44, 30 + 14 * k));
  } else {
    p.drawRect(QRectF(18, 30, 26, 28));
  }
  p.setPen(Pluma(kTrazo, 10));
  p.drawLine(QPointF(56, 50), QPointF(84, 50));
  // Crosses the minus at its middle, (70, 50), with a stroke of the same length, 28.
  if (mas) p.drawLine(QPointF(70, 36), QPointF(70, 64));
}

}  // namespace

QString RutaBoton3D(const char* boton) {
  // The pattern puts no dot between name and extension, so the extension constant has to bring its
  // own.
  return QStringLiteral("Prog/%1/%2%3").arg(QLatin1String(CarpetaBotones3D), QLatin1String(boton),
                                             QLatin1String(ExtensionBotones3D));
}

QImage PintaBoton3D(const QString& boton, int lado) {
  const auto glifo = [lado](const std::function<void(QPainter&)>& g) { return IconoPropio(lado, g); };
  const struct {
    const char* nombre;
    double angulo;
  } flechas[] = {{"CmdUp", -90}, {"CmdDown", 90}, {"CmdIzq", 180}, {"CmdDer", 0}};
  for (const auto& f : flechas)
    if (boton == QLatin1String(f.nombre)) {
      const double a = f.angulo;
      return glifo([a](QPainter& p) { Punta(p, a, kTrazo); });
    }
  if (boton == QLatin1String("CmdSwap")) return glifo(Cambio);
  const struct {
    const char* nombre;
    bool nivel, mas;
  } pasos[] = {{"NivelMenos", true, false}, {"NivelMas", true, true}, {"FiguraMenos", false, false},
               {"FiguraMas", false, true}};
  for (const auto& s : pasos)
    if (boton == QLatin1String(s.nombre)) {
      const bool n = s.nivel, m = s.mas;
      return glifo([n, m](QPainter& p) { Paso(p, n, m); });
    }
  // The panel's exit, save and binaural list look like the toolbar's own buttons.
  if (boton == QLatin1String("CmdExit")) return IconoBoton(Icono::Vuelve, lado);
  if (boton == QLatin1String("CmdSaveF")) return IconoBoton(Icono::Graba, lado);
  if (boton == QLatin1String("CmdBina")) return IconoBoton(Icono::Binaural, lado);
  return {};
}

QByteArray BytesBoton3D(const char* boton) {
  const QImage imagen = PintaBoton3D(QLatin1String(boton));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The null test covers unknown names; a failed encoding also returns an empty array, not
  // whatever was already written to the buffer.
  if (imagen.isNull() || !imagen.save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace veq::medios
