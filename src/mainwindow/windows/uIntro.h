#pragma once

#include <QWidget>

// The intro picture shown while the main window gets ready.
class TformIntro : public QWidget {
    Q_OBJECT
public:
    explicit TformIntro(QWidget *parent = nullptr);
};
