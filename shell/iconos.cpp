#include "shell/iconos.h"

#include <QPainter>

namespace veq {

QImage IconoBoton(Icono id, QSize tamano) {
  const QSize t(qMax(1, tamano.width()), qMax(1, tamano.height()));
  QImage img(t, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(60, 60, 100));
  QPainter p(&img);
  p.setPen(Qt::white);
  p.drawText(img.rect(), Qt::AlignCenter, QString::number(static_cast<int>(id)));
  return img;
}

QImage IconoBoton(Icono id, int ladoPixeles) { return IconoBoton(id, QSize(ladoPixeles, ladoPixeles)); }

int EstadosOpcion(Opcion opcion) { return opcion == Opcion::Lado ? 3 : 2; }

Icono IconoOpcion(Opcion opcion, int estado) {
  if (estado < 0 || estado >= EstadosOpcion(opcion)) estado = 0;
  switch (opcion) {
    case Opcion::Tactil: return estado ? Icono::Tactil : Icono::Raton;
    case Opcion::Puntero: return estado ? Icono::Cursor : Icono::SinCursor;
    case Opcion::Flash: return estado ? Icono::Flash : Icono::SinFlash;
    case Opcion::Sonido: return estado ? Icono::ConSonido : Icono::SinSonido;
    case Opcion::Leyendas: return estado ? Icono::Leyendas : Icono::SinLeyendas;
    case Opcion::Fijacion: return estado ? Icono::Fijacion : Icono::SinFijacion;
    case Opcion::TipoFija: return estado ? Icono::Cruz : Icono::Circulo;
    case Opcion::Lado: return estado == 2 ? Icono::Ambos : estado == 1 ? Icono::Derecha : Icono::Izquierda;
  }
  return Icono::Raton;
}

QImage ImagenOpcion(Opcion opcion, int estado, int ladoPixeles) {
  return IconoBoton(IconoOpcion(opcion, estado), ladoPixeles);
}

}  // namespace veq
