#include "platform/Autostart.h"

#include "platform/FileSystem.h"
#include "platform/Installation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Autostart {

namespace {

// An Exec argument in double quotes, with the characters that stay special inside them escaped,
// and "%", which would start a field code, doubled.
QString quotedArgument(const QString &argument)
{
    QString out = QStringLiteral("\"");
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        if (c == u'%')
            out += u'%';
        out += c;
    }
    return out + u'"';
}

// The escapes of a desktop entry's string values, applied over the Exec quoting.
QString escapedValue(const QString &value)
{
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

QString entryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/Vendrako.desktop"));
}

QByteArray entry(const QString &programPath, bool diaryHoldsRemarks, bool installed)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Vendrako\n"
                                  "Exec=");
    text += escapedValue(quotedArgument(programPath) + QStringLiteral(" /d")) + u'\n';
    // An installed copy's icon is found by the desktop; and once the package is removed, the
    // desktop passes over the entry the user's folder keeps instead of failing at every login.
    if (installed) {
        text += QStringLiteral("Icon=") + escapedValue(Installation::desktopId()) + u'\n';
        text += QStringLiteral("TryExec=") + escapedValue(programPath) + u'\n';
    }
    if (!diaryHoldsRemarks)
        text += QStringLiteral("Hidden=true\n");
    return text.toUtf8();
}

bool writeEntry(const QString &path, const QString &programPath, bool diaryHoldsRemarks)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           FileSystem::writeFileAtomically(
               path, entry(programPath, diaryHoldsRemarks, Installation::isInstalled(programPath)));
}

bool entryAgrees(const QString &path, const QString &programPath, bool diaryHoldsRemarks)
{
    const QFileInfo there(path);
    if (!there.exists() && !there.isSymLink())
        return !diaryHoldsRemarks;
    const std::optional<QByteArray> bytes = FileSystem::readFile(path);
    return bytes &&
           *bytes == entry(programPath, diaryHoldsRemarks, Installation::isInstalled(programPath));
}

} // namespace Autostart
