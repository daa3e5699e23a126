/*
 * Drives ChartPictureExport through its three jobs: copying a chart to the clipboard, writing it
 * to a file, and running the save dialog that supplies the file's path. A fake prompter records
 * what the user would be told and gives prepared answers, and fake file dialogs hand out prepared
 * paths, so nothing waits for a person. Files go to a temporary folder. The dialog test passes its
 * own save function, which keeps the choice of a path apart from the writing.
 */
#include "state/widgets/ChartPictureExport.h"

#include "state/ProgramState.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/Messages.h"
#include "support/TempDir.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Kind = ChartPictures::Kind;

// Five weekly bars, 1 to 29 January 2024, with heights 6 to 10; the horizontal value is the Julian
// day. Every call builds an equal scene, so a test can compare a picture with a fresh one.
ChartScene scene()
{
    ChartScene s;
    s.title = QStringLiteral("Fabia [BA-1] - Fuel consumption");
    ChartSeries series;
    series.kind = SeriesKind::Bar;
    for (int i = 0; i < 5; ++i)
        series.points.append({double(QDate(2024, 1, 1 + 7 * i).toJulianDay()), 6.0 + i, {}, {}});
    s.series.append(series);
    return s;
}

class ChartPictureExportTest : public ::testing::Test {
protected:
    // The tests compare whole English sentences, so the messages have to be loaded first. The path
    // matters for its folder, where the save dialog is expected to open.
    void SetUp() override
    {
        state.messages = englishMessages();
        state.model.Source_FilePath = dir.path(QStringLiteral("auta.vks"));
    }

    QString path(const char *name) const { return dir.path(QString::fromLatin1(name)); }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    QWidget window;
    // Declared last because it is built from the members above and has to be destroyed before
    // them.
    ChartPictureExport pictures{&window, state, prompter, dialogs};
};

} // namespace

TEST_F(ChartPictureExportTest, CopiesAtTheFourSizesAndSaysSo)
{
    for (Kind kind : {Kind::Bitmap, Kind::Vector})
        for (QSize size : ChartPictureExport::ClipboardSizes) {
            pictures.copyToClipboard(scene(), kind, size);
            // Fetched anew after each copy, since the clipboard owns the data and replaces it with
            // the next one.
            const QMimeData *held = QGuiApplication::clipboard()->mimeData();
            ASSERT_TRUE(held && held->hasImage());
            EXPECT_EQ(qvariant_cast<QImage>(held->imageData()).size(), size);
            // A vector copy carries a bitmap as well, so a program that cannot take SVG still gets
            // a picture; a bitmap copy must not offer SVG.
            EXPECT_EQ(held->hasFormat(ChartPictures::SvgMimeType), kind == Kind::Vector);
            if (kind == Kind::Vector) {
                EXPECT_EQ(QSvgRenderer(held->data(ChartPictures::SvgMimeType)).viewBox(),
                          QRect(QPoint(0, 0), size));
            }
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown[0].kind, Prompter::Kind::Information);
            EXPECT_EQ(prompter.last(),
                      QStringLiteral("The graph has been copied to clipboard successfully.\r\n"
                                     "  Picture resolution: %1x%2 pixels")
                          .arg(size.width())
                          .arg(size.height()));
            // Emptied so that the count of one holds for the next copy.
            prompter.shown.clear();
        }
}

TEST_F(ChartPictureExportTest, WritesABitmapOrAnSvgDocumentOfTheSize)
{
    const QSize a4(1055, 815);
    ASSERT_TRUE(pictures.saveFile(scene(), Kind::Bitmap, path("g.bmp"), a4));
    const QByteArray bmp = dir.read(QStringLiteral("g.bmp"));
    EXPECT_TRUE(bmp.startsWith("BM"));
    const QImage image = QImage::fromData(bmp, "BMP");
    EXPECT_EQ(image.size(), a4);
    EXPECT_EQ(image.pixel(0, 0), scene().background.rgb());

    ASSERT_TRUE(pictures.saveFile(scene(), Kind::Vector, path("g.svg"), a4));
    const QByteArray svg = dir.read(QStringLiteral("g.svg"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), a4));
    EXPECT_TRUE(svg.contains("<title>Fabia [BA-1] - Fuel consumption</title>"));
    // A successful write is silent: the result tells the caller, and no message is shown.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ChartPictureExportTest, AFileThatCannotBeWrittenIsNamedAndTheOldOneStays)
{
    // The folder "gone" does not exist, so the file cannot be created. The message gives the
    // file's name without its folder.
    EXPECT_FALSE(pictures.saveFile(scene(), Kind::Bitmap, path("gone/g.bmp"), QSize(1055, 815)));
    EXPECT_EQ(prompter.last(), QStringLiteral("Graph cannot be saved!\r\nFile \"g.bmp\" is "
                                              "probably used by another program."));
    EXPECT_EQ(prompter.shown.last().kind, Prompter::Kind::Warning);

    // A folder in place of the file: the write fails and leaves it.
    QDir().mkpath(path("g.svg"));
    EXPECT_FALSE(pictures.saveFile(scene(), Kind::Vector, path("g.svg"), QSize(1055, 815)));
    EXPECT_TRUE(QFileInfo(path("g.svg")).isDir());
}

TEST_F(ChartPictureExportTest, TheSaveDialogOfEachKindAndItsAcceptRule)
{
    QStringList saved;
    // Records the path and reports success without writing, so the checks below concern just the
    // dialog's choice of a path.
    auto save = [&](const QString &p) {
        saved << p;
        return true;
    };
    dir.write(QStringLiteral("old.bmp"), "old");
    // A reserved name, then an overwrite declined: the dialog comes back each time.
    prompter.answers = {Prompter::Answer::No};
    // The first path is turned away. "old" becomes old.bmp, which exists, and the prepared No
    // declines it. "nove" becomes nove.bmp, the one path that reaches save.
    dialogs.paths = {path("VKDiary.zvk"), path("old"), path("nove")};
    pictures.runSaveDialog(Kind::Bitmap, QStringLiteral("G Fabia [BA-1]"), save);
    // Three paths were used but one setup recorded, so the dialog came back without being set up
    // again.
    ASSERT_EQ(dialogs.setups.size(), 1);
    EXPECT_EQ(dialogs.setups[0].title, QStringLiteral("Vendrako - Save graph as BMP picture (A4)"));
    EXPECT_EQ(dialogs.setups[0].filter, QStringLiteral("BMP File (*.bmp)|*.bmp"));
    EXPECT_EQ(dialogs.setups[0].folder, QFileInfo(state.model.Source_FilePath).absolutePath());
    EXPECT_EQ(dialogs.setups[0].fileName, QStringLiteral("G Fabia [BA-1]"));
    EXPECT_EQ(saved, QStringList{path("nove.bmp")});
    EXPECT_EQ(dir.read(QStringLiteral("old.bmp")), "old");
    EXPECT_FALSE(state.exchange.ReExecuteDialog);

    // The messages loaded in SetUp stay English, so the Czech title below follows from this
    // setting alone, read when the dialog runs.
    state.settings.Jazyk = Jazyk_cesky;
    // The name already ends in the kind's extension, so nothing is added, and the .bmp inside it
    // stays.
    dialogs.paths = {path("x.bmp.svg")};
    pictures.runSaveDialog(Kind::Vector, QStringLiteral("G Fabia [BA-1]"), save);
    EXPECT_EQ(dialogs.setups[1].title,
              QStringLiteral("Vendrako - Uložit graf jako obrázek SVG (A4)"));
    EXPECT_EQ(dialogs.setups[1].filter, QStringLiteral("SVG File (*.svg)|*.svg"));
    EXPECT_EQ(saved.last(), path("x.bmp.svg"));
    // Cancelling ends the command without a write.
    pictures.runSaveDialog(Kind::Vector, QString(), save);
    // The prepared paths are used up, which the fake answers as a cancel, so the count stays at
    // the two saves before.
    EXPECT_EQ(saved.size(), 2);
}
