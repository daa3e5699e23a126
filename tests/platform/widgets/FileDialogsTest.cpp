/*
 * Drives the save and open dialogs through scripted steps, queued before the call because it
 * returns only once the dialogs are done. The first test follows a save whose start folder is
 * missing and whose first name is refused; the second reads the filters an open dialog offers and
 * then cancels it. The steps write into locals that the expectations read afterwards.
 */
#include "platform/widgets/FileDialogs.h"

#include "support/ModalScript.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QLineEdit *fileNameEdit(QWidget *dialog)
{
    // Found by the object name Qt gives the entry in its own dialog; a native dialog has no such
    // child, and the result would be null.
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// Types the name into the dialog and confirms it.
void choose(QWidget *w, const QString &name)
{
    QLineEdit *edit = fileNameEdit(w);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(FileDialogs, AMissingFolderIsNoFileNameAndTheRuleRunsWithTheDialogClosed)
{
    TempDir dir;
    const QString home = QFileInfo(dir.path(QStringLiteral("x"))).absolutePath();
    ModalScript script;
    // Starts as a non-empty marker, so the empty name expected below must have come from the
    // dialog.
    QString proposed = QStringLiteral("unset");
    QString folder;
    script.then("QFileDialog", [&](QWidget *w) {
        proposed = fileNameEdit(w)->text();
        folder = static_cast<QFileDialog *>(w)->directory().absolutePath();
        choose(w, QStringLiteral("first"));
    });
    // Refused once: the dialog comes back with the name the user left in it.
    QString offeredAgain;
    script.then("QFileDialog", [&](QWidget *w) {
        offeredAgain = fileNameEdit(w)->text();
        choose(w, QStringLiteral("second"));
    });

    QStringList chosen;
    bool dialogUpDuringRule = false;
    QtFileDialogs dialogs;
    dialogs.save(nullptr,
                 {QStringLiteral("Save"), home + QStringLiteral("/Missing/Documents"),
                  QStringLiteral("Vendrako File (*.vks)|*.vks"), QString()},
                 [&](const QString &path) {
                     for (QWidget *w : QApplication::topLevelWidgets())
                         dialogUpDuringRule = dialogUpDuringRule ||
                                              (qobject_cast<QFileDialog *>(w) && w->isVisible());
                     chosen << QFileInfo(path).fileName();
                     // False for "first" brings the dialog back; true for "second", when two names
                     // are held, ends the save.
                     return chosen.size() == 2;
                 });

    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_EQ(proposed, QString());
    // Neither Missing nor Documents exists, so the dialog opens in the nearest folder above them
    // that does.
    EXPECT_EQ(folder, home);
    EXPECT_EQ(offeredAgain, QStringLiteral("first"));
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_FALSE(dialogUpDuringRule);
}

TEST(FileDialogs, AKindOfSeveralPatternsShowsThemAll)
{
    ModalScript script;
    QStringList filters;
    script.then("QFileDialog", [&](QWidget *w) {
        filters = static_cast<QFileDialog *>(w)->nameFilters();
        static_cast<QFileDialog *>(w)->reject();
    });
    QtFileDialogs dialogs;
    dialogs.open(nullptr,
                 {QStringLiteral("Restore"), QString(),
                  QStringLiteral("Vendrako BackUp File|*.bak;*.vkb|Vendrako File (*.vks)|*.vks"),
                  QString()},
                 [](const QString &) { return true; });
    EXPECT_TRUE(script.pending().isEmpty());
    // "*.bak;*.vkb" is added to its label as "(*.bak *.vkb)", while a label already showing
    // "(*.vks)" gets no second copy.
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Vendrako BackUp File (*.bak *.vkb)"),
                                    QStringLiteral("Vendrako File (*.vks)")}));
}
