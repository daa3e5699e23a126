#pragma once

#include <QDialog>

#include <functional>

class FlatButton;
class QGroupBox;
class QLabel;
struct ProgramState;

// The legend: the icons of the indicators and tools, each shown with the very picture of the
// component that carries it in its own window, and what it means.
class TformLegend : public QDialog {
    Q_OBJECT
public:
    // `windowNamed` gives a window of the program by its object name, or nothing.
    TformLegend(const ProgramState &state, std::function<QWidget *(const QString &)> windowNamed,
                QWidget *parent = nullptr);

    void cmdOKfLClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // Every picture taken again from its component, which the style may have changed.
    void takePictures();

    const ProgramState &m_state;
    std::function<QWidget *(const QString &)> m_windowNamed;
    QGroupBox *boxOilfL = nullptr;
    QLabel *picKeyAfL = nullptr;
    QLabel *picKeyBfL = nullptr;
};
