#pragma once

// A dialog centred on its screen, as every dialog places itself when it opens.

class QWidget;

namespace app {

// left = (screen width - width) div 2, top = (screen height - height) div 2.
void centreOnScreen(QWidget& dialog);

}  // namespace app
