#include "platform/widgets/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The folder, or the nearest one above it that exists: a folder that is missing would otherwise
// be offered as the file's name.
QString existingFolder(const QString &folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    QString path = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).absolutePath();
        if (up == path)
            return QDir::homePath();
        path = up;
    }
    return path;
}

// "Description|pattern|Description|pattern": one name filter a pair, its patterns in the last
// parentheses as Qt reads them, apart by spaces where the pair has "*.bak;*.vkb".
QStringList kindFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return {filter};
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(u';', u' ');
        const QString patterns = u'(' + pattern + u')';
        out << (description.endsWith(patterns) ? description : description + u' ' + patterns);
    }
    return out;
}

void run(QWidget *parent, const FileDialogs::Setup &setup, const FileDialogs::AcceptRule &accept,
         QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, setup.title, existingFolder(setup.folder));
    // Qt's own dialog, the same everywhere; the rule asks about overwrites itself.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(kindFilters(setup.filter));
    dialog.setAcceptMode(mode);
    // A typed name that does not exist reaches the rule, which says so; a folder is entered.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(setup.fileName);
    // The rule runs once the dialog has closed, so that its questions and messages never stand
    // over it; a refused choice brings the dialog back as the user left it.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList files = dialog.selectedFiles();
        if (!files.isEmpty() && !files.first().isEmpty() && accept(files.first()))
            return;
    }
}

} // namespace

void QtFileDialogs::open(QWidget *parent, const Setup &setup, const AcceptRule &accept)
{
    run(parent, setup, accept, QFileDialog::AcceptOpen);
}

void QtFileDialogs::save(QWidget *parent, const Setup &setup, const AcceptRule &accept)
{
    run(parent, setup, accept, QFileDialog::AcceptSave);
}
