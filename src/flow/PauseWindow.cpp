#include "flow/PauseWindow.h"

namespace qb {

int PauseWindow::Buttonposi = 0;
std::array<Vec3, 2> PauseWindow::ButtonPosition{Vec3(500, -400, 0), Vec3(-500, -400, 0)};
std::array<Vec3, 2> PauseWindow::CursorPosition{Vec3(150, 75, 0), Vec3(-150, 75, 0)};

}  // namespace qb
