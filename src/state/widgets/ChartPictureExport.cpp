/*
 * Takes a chart's picture to a file or to the clipboard and tells the user how it went. The save
 * dialog only finds a path and passes it to the caller's function, so choosing and writing stay
 * separate; the clipboard copy needs neither. The object keeps a pointer and references to what it
 * was given, which must outlive it.
 */
#include "state/widgets/ChartPictureExport.h"

#include "state/widgets/SaveDialogGuard.h"
#include "localisation/LanguageTables.h"
#include "state/ProgramState.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/Paths.h"
#include "platform/widgets/Prompter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Holds bare pointers, so fill it with string literals, which live as long as the program.
struct KindTexts {
    const char *titleKey;
    const char *filter;
    const char *extension;
};

// Whatever is not a bitmap gets the SVG texts, so a new kind needs a case of its own here.
KindTexts textsOf(ChartPictures::Kind kind)
{
    if (kind == ChartPictures::Kind::Bitmap)
        return {"ChartPictures.SaveBitmapTitle", "BMP File (*.bmp)|*.bmp", ".bmp"};
    return {"ChartPictures.SaveVectorTitle", "SVG File (*.svg)|*.svg", ".svg"};
}

// Whether the clipboard holds what it was given; a clipboard without an owner keeps nothing.
bool clipboardHolds(const QClipboard &clipboard, ChartPictures::Kind kind)
{
    const QMimeData *held = clipboard.mimeData();
    // A vector copy must hold a plain image as well as the SVG, so that programs without SVG can
    // paste it.
    return held && held->hasImage() &&
           (kind == ChartPictures::Kind::Bitmap || held->hasFormat(ChartPictures::SvgMimeType));
}

} // namespace

ChartPictureExport::ChartPictureExport(QWidget *window, ProgramState &state, Prompter &prompter,
                                       FileDialogs &dialogs)
    : m_window(window), m_state(state), m_prompter(prompter), m_dialogs(dialogs)
{
}

bool ChartPictureExport::saveFile(const ChartScene &picture, Kind kind, const QString &path,
                                  QSize size) const
{
    if (ChartPictures::writeFile(path, picture, kind, size))
        return true;
    m_prompter.warning(m_window, m_state.messages.namingFile("Msg_GraphSaveFailed", path,
                                                             "Msg_GraphSaveFailedEnd"));
    return false;
}

void ChartPictureExport::copyToClipboard(const ChartScene &picture, Kind kind, QSize size) const
{
    const MessageTable &m = m_state.messages;
    QClipboard *clipboard = QGuiApplication::clipboard();
    std::unique_ptr<QMimeData> content = ChartPictures::clipboardContent(picture, kind, size);
    // Checked before the clipboard is touched, so a picture that could not be made leaves the
    // earlier content in place.
    if (!clipboard || !content) {
        m_prompter.error(m_window, m["Msg_CopyFailed"]);
        return;
    }
    // The clipboard takes ownership of the data, hence the release.
    clipboard->setMimeData(content.release());
    // Setting the data returns no result, so success is learnt by reading the clipboard back.
    if (!clipboardHolds(*clipboard, kind)) {
        m_prompter.error(m_window, m["Msg_CopyFailed"]);
        return;
    }
    m_prompter.information(m_window, m["Msg_GraphCopied"] + QString::number(size.width()) + u'x' +
                                         QString::number(size.height()) + m["Msg_Pixels"]);
}

void ChartPictureExport::runSaveDialog(Kind kind, const QString &fileName,
                                       const std::function<bool(const QString &)> &save) const
{
    const KindTexts texts = textsOf(kind);
    const FileDialogs::Setup setup{
        languageTable(m_state.settings.Jazyk).text(QString::fromLatin1(texts.titleKey)),
        Paths::dialogFolder(m_state.model.Source_FilePath), QString::fromLatin1(texts.filter),
        fileName};
    // The function is captured by reference, so it must be called before this method returns. Its
    // result is dropped: a save that fails has to tell the user itself.
    runGuardedSaveDialog(m_window, m_dialogs, m_prompter, m_state.messages, m_state.exchange, setup,
                         QString::fromLatin1(texts.extension),
                         [&save](const QString &completed, bool) { save(completed); });
}
