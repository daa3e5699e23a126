#pragma once

#include <QWidget>

// The intro picture shown while the main window gets ready. It stays on top, so it steps
// aside for good as soon as the start asks anything (a password, a damaged file, the diary).
class TformIntro : public QWidget {
    Q_OBJECT
public:
    explicit TformIntro(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
