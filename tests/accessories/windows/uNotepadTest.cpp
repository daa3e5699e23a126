/*
 * Exercises the notepad window from typing to the file on disk and back. Every window is built
 * over the same path in a temporary folder, so a second window reads what the first one saved, as
 * after a restart of the program. Questions go to a fake prompter, which takes its answers from a
 * list set beforehand and records each text shown. The tests set close(), which asks about a
 * modified note, against cmdZavrietfNClick, which saves without asking.
 */
#include "accessories/windows/uNotepad.h"

#include "accessories/NotepadFile.h"
#include "support/FakePrompter.h"
#include "support/Messages.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using Answer = Prompter::Answer;

// The message table and the prompter belong to the fixture, while the windows are locals of the
// tests and are therefore gone before them.
class NotepadWindowTest : public ::testing::Test {
protected:
    QString file() const { return dir.path(Notepad_FileName); }
    // Gives a new window that has not been shown. The note is read at show, so a test can still
    // put a file in place after this call.
    std::unique_ptr<TformNotepad> newWindow()
    {
        return std::make_unique<TformNotepad>(file(), messages, prompter);
    }
    // Appends at the end through the editor's own insertion, not through key events, so the
    // composing of letters is tested elsewhere with real input.
    void type(TformNotepad &w, const QString &text)
    {
        w.editor()->moveCursor(QTextCursor::End);
        w.editor()->insertPlainText(text);
    }

    TempDir dir;
    MessageTable messages = englishMessages();
    FakePrompter prompter;
};

} // namespace

TEST_F(NotepadWindowTest, AFormattedNoteSurvivesARestart)
{
    auto w = newWindow();
    w->show();
    EXPECT_TRUE(w->editor()->document()->isEmpty());
    EXPECT_FALSE(w->NotepadModified);
    // Nothing typed: nothing asked, no file.
    w->close();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(file()));

    w->show();
    type(*w, QString::fromUtf8("Nákup: olej"));
    QTextCursor word(w->editor()->document());
    // A new cursor stands at position 0, so five steps select "Nákup". Merging sets the weight
    // alone and leaves the rest of the format as it was.
    word.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 5);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    word.mergeCharFormat(bold);
    EXPECT_TRUE(w->NotepadModified);
    // Saves and closes in one step: the prompter stays empty although the note is modified.
    w->cmdZavrietfNClick();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(prompter.shown.isEmpty());

    auto restarted = newWindow();
    restarted->show();
    const QTextBlock block = restarted->editor()->document()->begin();
    EXPECT_EQ(block.text(), QString::fromUtf8("Nákup: olej"));
    // The first fragment ends exactly where the bold ended, so the format was saved for the word
    // and not for the whole line.
    EXPECT_EQ(block.begin().fragment().text(), QString::fromUtf8("Nákup"));
    EXPECT_TRUE(block.begin().fragment().charFormat().font().bold());
    EXPECT_FALSE(restarted->NotepadModified);
}

TEST_F(NotepadWindowTest, TheModifiedQuestionKeepsDiscardsOrSaves)
{
    // A plain text file with the single byte 0xFD for "ý". Such a byte is not valid UTF-8, so the
    // expected text shows that old notes are read in a one-byte encoding.
    dir.write(Notepad_FileName, "Star\xfd text");
    auto w = newWindow();
    w->show();
    EXPECT_EQ(w->editor()->toPlainText(), QString::fromUtf8("Starý text"));

    type(*w, QStringLiteral(" plus"));
    // The answers are used in order: Cancel keeps the window open at the first close, No lets the
    // second one go through and drops the typed text.
    prompter.answers = {Answer::Cancel, Answer::No};
    w->close();
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(prompter.texts(),
              (QStringList{messages["Msg_NotepadModified"], messages["Msg_NotepadModified"]}));
    EXPECT_EQ(dir.read(Notepad_FileName), QByteArray("Star\xfd text"));

    w->show();
    // The show reads the file again, so " plus", discarded by No, is gone.
    EXPECT_EQ(w->editor()->toPlainText(), QString::fromUtf8("Starý text"));
    type(*w, QStringLiteral("!"));
    prompter.answers = {Answer::Yes};
    w->close();
    EXPECT_FALSE(w->isVisible());
    // Once saved, the note is rich text, even though it was opened from a plain file.
    EXPECT_TRUE(dir.read(Notepad_FileName).startsWith("{\\rtf1"));

    // Delete all, confirmed, and Save and Close leave no file.
    w->show();
    EXPECT_EQ(w->editor()->toPlainText(), QString::fromUtf8("Starý text!"));
    // This Yes confirms the deletion. The file is removed later, when the emptied note is saved by
    // the close button.
    prompter.answers = {Answer::Yes};
    w->cmdVymazatfNClick();
    EXPECT_TRUE(w->NotepadModified);
    w->cmdZavrietfNClick();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(NotepadWindowTest, AFailedSaveKeepsTheNoteAndAsksAgain)
{
    // A folder in the place of the file can be neither read nor written as one, so both loading
    // and saving fail without any change of permissions, which would not stop a test run as root.
    ASSERT_TRUE(QDir().mkdir(file()));
    auto w = newWindow();
    w->show();
    EXPECT_EQ(prompter.texts(), QStringList{messages["Msg_NotepadFileDamaged"]});
    // A load that failed leaves an empty, unmodified note, so closing at this point would not ask.
    EXPECT_FALSE(w->NotepadModified);
    type(*w, QStringLiteral("important"));
    prompter.answers = {Answer::Cancel};
    // The save fails, which is reported first. Then the question about the modified note follows,
    // and Cancel keeps the window and its text.
    w->cmdZavrietfNClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->NotepadModified);
    // The first text shown was the one about the damaged file, so the comparison starts after it.
    EXPECT_EQ(prompter.texts().mid(1),
              (QStringList{messages["Msg_NotepadSaveFailed"], messages["Msg_NotepadModified"]}));
    EXPECT_EQ(w->editor()->toPlainText(), QStringLiteral("important"));

    // An emptied note whose file will not go fails alike.
    w->editor()->clear();
    prompter.answers = {Answer::Cancel};
    // Saving an empty note means removing its file, which fails on a folder. The user has to be
    // told of that as well, or the old note would come back at the next show.
    w->cmdZavrietfNClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->NotepadModified);
    EXPECT_EQ(prompter.texts().mid(3),
              (QStringList{messages["Msg_NotepadSaveFailed"], messages["Msg_NotepadModified"]}));
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(NotepadWindowTest, TheChosenFontShowsOnTheWholeTextTabMovesOnAndWordWrapToggles)
{
    // The size is given in half points, so \fs20 is the 10 points expected below. The braces
    // around \b limit the bold to "two".
    dir.write(Notepad_FileName,
              "{\\rtf1{\\fonttbl{\\f0 Courier New;}}\\f0\\fs20 one {\\b two}\\par}");
    auto w = newWindow();
    w->show();
    // Takes the place of the font dialog. Only the family of the current font is changed, as when
    // the user picks another name and leaves the rest.
    w->chooseFont = [](QWidget *, const QFont &current) -> std::optional<QFont> {
        QFont f = current;
        f.setFamily(QStringLiteral("DejaVu Serif"));
        return f;
    };
    w->cmdFontfNClick();
    EXPECT_EQ(w->editor()->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(w->NotepadModified);
    // Only what the user changed changes: the bold word stays bold, the size stays.
    QStringList runs;
    const QTextBlock block = w->editor()->document()->begin();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        // Each run becomes text|family|size|bold, so "two" in bold at 10 points reads "two|DejaVu
        // Serif|10|1". Comparing the list also shows where one run ends and the next begins.
        runs << QStringLiteral("%1|%2|%3|%4")
                    .arg(it.fragment().text(), f.fontFamilies().toStringList().join(u','))
                    .arg(f.fontPointSize())
                    .arg(f.font().bold());
    }
    EXPECT_EQ(runs, (QStringList{QStringLiteral("one |DejaVu Serif|10|0"),
                                 QStringLiteral("two|DejaVu Serif|10|1")}));

    // An empty optional means that the dialog was cancelled, and the font then stays as it is.
    w->chooseFont = [](QWidget *, const QFont &) -> std::optional<QFont> { return {}; };
    w->cmdFontfNClick();
    EXPECT_EQ(w->editor()->font().family(), QStringLiteral("DejaVu Serif"));

    // Tab leaves the text for the buttons.
    QTest::keyClick(w->editor(), Qt::Key_Tab);
    EXPECT_EQ(w->editor()->toPlainText(), QStringLiteral("one two"));

    EXPECT_EQ(w->editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    w->cmdZarTextfNClick();
    EXPECT_EQ(w->editor()->lineWrapMode(), QTextEdit::NoWrap);
    w->cmdZarTextfNClick();
    EXPECT_EQ(w->editor()->lineWrapMode(), QTextEdit::WidgetWidth);
}

// The file holds any letter, so every letter that comes as a base and its marks is composed,
// in the format it came in, and undo takes the insertion back in one step.
TEST_F(NotepadWindowTest, LettersThatComeWithTheirMarksApartAreComposed)
{
    auto w = newWindow();
    w->show();
    QTextEdit *editor = w->editor();
    QTest::keyClicks(editor, QStringLiteral("Kon"));
    // The mark comes as a key event that has text but no key of its own. The caron U+030C joins
    // the "n" already in the text to U+0148, so the length stays 3 and the cursor stands behind
    // the letter.
    QTest::sendKeyEvent(QTest::KeyAction::Click, editor, Qt::Key_unknown, QStringLiteral("\u030C"),
                        Qt::NoModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Ko\u0148"));
    EXPECT_EQ(editor->textCursor().position(), 3);

    // The "u" is followed by two marks, and both must go into the one letter U+01D8. Stopping
    // after the first would leave the acute accent apart.
    QApplication::clipboard()->setText(QStringLiteral(" e\u0301 Mu\u0308\u0301ller Espan\u0303a"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Ko\u0148 \u00E9 M\u01D8ller Espa\u00F1a"));

    // Input methods deliver their text by this event and not by keys, so it is a third way in
    // besides typing and pasting.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral(" U\u0301"));
    QApplication::sendEvent(editor, &commit);
    EXPECT_EQ(editor->toPlainText(),
              QStringLiteral("Ko\u0148 \u00E9 M\u01D8ller Espa\u00F1a \u00DA"));

    const QString before = editor->toPlainText();
    // The clipboard takes ownership of the data, so it is not deleted here. It offers both forms,
    // and the bold found below shows that the formatted one was inserted.
    auto *html = new QMimeData;
    html->setHtml(QStringLiteral("<b>Zimne\u0301</b>"));
    html->setText(QStringLiteral("Zimne\u0301"));
    QApplication::clipboard()->setMimeData(html);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), before + QStringLiteral("Zimn\u00E9"));
    // Composing shortens the six pasted characters to five, and the cursor has to follow, or it
    // would stand beyond the end or before the last letter.
    EXPECT_EQ(editor->textCursor().position(), editor->toPlainText().size());
    QTextCursor last(editor->document());
    last.movePosition(QTextCursor::End);
    // At the end of the text the cursor reports the format of the character before it, which is
    // the composed letter.
    EXPECT_EQ(last.charFormat().fontWeight(), QFont::Bold);
    editor->undo();
    EXPECT_EQ(editor->toPlainText(), before);
}
