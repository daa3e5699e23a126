#pragma once

#include "archive/ChangeDue.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

// The light of a change indicator: a green, an orange or a red picture at one spot, at most one
// of them visible.
class ChangeLight : public QWidget {
    Q_OBJECT
public:
    // The names of the green, orange and red pictures.
    ChangeLight(const std::array<const char *, 3> &names, QWidget *parent);

    // Nothing hides all three.
    void setState(std::optional<ChangeState> state);
    std::optional<ChangeState> state() const { return m_state; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::array<QLabel *, 3> m_pictures{};
    std::optional<ChangeState> m_state;
};
