/*
 * Builds a dialog of check boxes from the table OtherSettings::boxes() and moves their ticks to
 * and from the user settings. Each show loads the ticks from the settings, clicks and the defaults
 * button change only the boxes, and OK writes them back. The object name given to each box links
 * it to its table entry throughout.
 */
#include "mainwindow/windows/uOtherSettings.h"

#include "state/widgets/Fields.h"
#include "mainwindow/OtherSettings.h"
#include "state/ProgramState.h"
#include "platform/widgets/FlatButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TformOtherSettings::TformOtherSettings(ProgramState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("formOtherSettings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(477, 233);
    // First in the focus chain, so that Tab from it reaches the first box.
    stFocusfOS = new FocusHolder("stFocusfOS", this);

    auto *column = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    auto *boxes = new QVBoxLayout(group);
    boxes->setSpacing(2);
    for (const OtherSettings::Box &b : OtherSettings::boxes()) {
        auto *check = new QCheckBox(group);
        check->setObjectName(QString::fromLatin1(b.name));
        // A click leaves no focus frame behind; the keyboard reaches the boxes with Tab.
        check->setFocusPolicy(Qt::TabFocus);
        boxes->addWidget(check);
        connect(check, &QCheckBox::clicked, this, [this, check] { boxClicked(check); });
    }
    // These lookups work only after the loop has created and named the boxes.
    checkDeletingFreefOS = box("checkDeletingFreefOS");
    checkUseHotkeysfOS = box("checkUseHotkeysfOS");
    column->addWidget(group);

    auto *buttons = new QHBoxLayout;
    auto *restore = new FlatButton(this);
    restore->setObjectName(QStringLiteral("cmdRestoreDefaultsfOS"));
    restore->setMinimumWidth(130);
    auto *ok = new FlatButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOKfOS"));
    ok->setMinimumWidth(90);
    ok->setDefault(true);
    buttons->addWidget(restore);
    buttons->addStretch();
    buttons->addWidget(ok);
    column->addLayout(buttons);

    connect(restore, &QPushButton::clicked, this, &TformOtherSettings::cmdRestoreDefaultsfOSClick);
    connect(ok, &QPushButton::clicked, this, &TformOtherSettings::cmdOKfOSClick);
}

// The search goes through the group box as well and gives null for an unknown name, so callers
// pass names from the table.
QCheckBox *TformOtherSettings::box(const char *name) const
{
    return findChild<QCheckBox *>(QString::fromLatin1(name));
}

void TformOtherSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TformOtherSettings::FormShow()
{
    // Runs on every show, so ticks left over from a dialog closed without OK are replaced by the
    // stored settings.
    for (const OtherSettings::Box &b : OtherSettings::boxes())
        box(b.name)->setChecked(b.ticked(m_state.settings));
    stFocusfOS->setFocus();
}

void TformOtherSettings::boxClicked(QCheckBox *clicked)
{
    if (clicked == checkDeletingFreefOS || clicked == checkUseHotkeysfOS) {
        // Only the deletion box is written back; the hotkeys box keeps what the user clicked.
        // setChecked does not emit clicked, so this handler is not entered again.
        const OtherSettings::Coupled after = OtherSettings::afterClick(
            {checkDeletingFreefOS->isChecked(), checkUseHotkeysfOS->isChecked()});
        checkDeletingFreefOS->setChecked(after.confirmDeletion);
    }
    // A box clicked with the mouse gives the focus back to the holder; one the keyboard reached
    // keeps it.
    if (!clicked->hasFocus())
        stFocusfOS->setFocus();
}

void TformOtherSettings::cmdRestoreDefaultsfOSClick()
{
    // A freshly made UserSetup supplies the defaults. The stored settings stay untouched until OK.
    const UserSetup defaults;
    for (const OtherSettings::Box &b : OtherSettings::boxes())
        box(b.name)->setChecked(b.ticked(defaults));
    stFocusfOS->setFocus();
}

void TformOtherSettings::cmdOKfOSClick()
{
    for (const OtherSettings::Box &b : OtherSettings::boxes())
        b.apply(box(b.name)->isChecked(), m_state.settings);
    // The callback is optional and runs after all boxes are applied, so it finds the new settings
    // complete.
    if (onSettingsApplied)
        onSettingsApplied();
    accept();
}
