#pragma once

#include "platform/ChartPictures.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>

class FileDialogs;
class Prompter;
class QWidget;
struct ProgramState;

// The picture export of a chart, shared by the main graph and the cost graph: the picture is a
// copy of the chart's scene with its own title, drawn at its own size, so the chart on screen
// keeps its size and title whatever happens. Each outcome is reported to the user.
class ChartPictureExport {
public:
    using Kind = ChartPictures::Kind;

    ChartPictureExport(QWidget *window, ProgramState &state, Prompter &prompter,
                       FileDialogs &dialogs);

    // Writes the picture; a file that cannot be written is named in a warning, and gives false.
    bool saveFile(const ChartScene &picture, Kind kind, const QString &path, QSize size) const;
    // Puts the picture on the clipboard and says so, with its size, or that the copy failed.
    void copyToClipboard(const ChartScene &picture, Kind kind, QSize size) const;
    // The save dialog of the kind, in the open archive's folder; its accept rule completes the
    // chosen path and hands it to `save`.
    void runSaveDialog(Kind kind, const QString &fileName,
                       const std::function<bool(const QString &path)> &save) const;

    // The sizes of the copy items, smallest first.
    static constexpr std::array<QSize, 4> ClipboardSizes = {QSize(640, 480), QSize(800, 600),
                                                            QSize(1024, 768), QSize(1600, 1200)};

private:
    QWidget *m_window;
    ProgramState &m_state;
    Prompter &m_prompter;
    FileDialogs &m_dialogs;
};
