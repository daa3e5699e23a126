#pragma once

class QWidget;

// Marks the items of one menu or menu bar with accelerators of their own (withAccelerators),
// from their captions as they stand, marked already or not; separators take none.
void markAccelerators(QWidget *menu);

// Every menu bar and menu of a window, submenus and pop-up menus included; Qt's own menus (a
// calendar's months) keep their texts.
void markMenuAccelerators(QWidget *window);
