// Writes every generated file of the installation under a root folder.
#pragma once

#include <QString>
#include <QStringList>

namespace veq::medios {

// Names of the samples, as the media lists show them (up to the first ".").
inline constexpr const char* kBinaural = "Binaural/Theta 6 Hz.wav";
inline constexpr const char* kMusica = "Music/Andante.wav";
inline constexpr const char* kVideo = "Video/Aurora.avi";
// Help folders, Spanish then English: the single-Gabor test's and the hub's.
inline constexpr const char* kAyudaGabor[] = {"Prog/Ayuda/VEQ_OvrinGS", "Prog/Help/VEQ_OvrinGS"};
inline constexpr const char* kAyudaGaborDoble[] = {"Prog/Ayuda/VEQ_OvrinGD", "Prog/Help/VEQ_OvrinGD"};
inline constexpr const char* kAyudaHub[] = {"Prog/Ayuda/VEQOvrin4", "Prog/Help/VEQOvrin4"};
// The administration program looks in its language's help folder + "/VEQ_Admin".
inline constexpr const char* kAyudaAdmin[] = {"Prog/Ayuda/VEQ_Admin", "Prog/Help/VEQ_Admin"};

// Rest video: small, slow and short; every frame is a key frame.
inline constexpr int kVideoAncho = 320;
inline constexpr int kVideoAlto = 240;
inline constexpr int kVideoFps = 10;
inline constexpr int kVideoSegundos = 10;

// The paths, relative to the root, of every file GeneraMedios writes, in the order written.
QStringList FicherosGenerados();

// Writes them all under `raiz` (folders are created as needed, files replaced). On failure
// returns false and says which file in `error`.
bool GeneraMedios(const QString& raiz, QString* error = nullptr);

}  // namespace veq::medios
