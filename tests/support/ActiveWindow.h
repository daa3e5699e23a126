#pragma once

class QWidget;

// Makes `window`, shown, the active window, as the user's click makes it, and waits until the
// application has it so: only there does the focus move in it. False when it never does.
[[nodiscard]] bool activate(QWidget *window);
