#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QWidget;
struct ProgramState;

// The other settings: eight switches, changed only by OK; closing the window applies nothing.
class TformOtherSettings : public QDialog {
    Q_OBJECT
public:
    explicit TformOtherSettings(ProgramState &state, QWidget *parent = nullptr);

    // After OK: the main window's table takes the grid lines and the graph is drawn again.
    std::function<void()> onSettingsApplied;

    void cmdRestoreDefaultsfOSClick();
    void cmdOKfOSClick();
    QCheckBox *box(const char *name) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void boxClicked(QCheckBox *clicked);

    ProgramState &m_state;
    QCheckBox *checkDeletingFreefOS = nullptr;
    QCheckBox *checkUseHotkeysfOS = nullptr;
    QWidget *stFocusfOS = nullptr;
};
