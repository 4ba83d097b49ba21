// The program's pictures (:/pictures/...) live in the window library; every window that
// shows one registers them first. Registering again is harmless.
#pragma once

#include <QtGlobal>

inline void RegisterPictures() { Q_INIT_RESOURCE(pictures); }
