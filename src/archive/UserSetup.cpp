#include "archive/UserSetup.h"

#include "archive/Cp1250.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <algorithm>

namespace {

const QString kNoArchive = QStringLiteral("0");

// A path the code page cannot hold is written as "*" and its UTF-8 bytes in percent form. No
// path of a Windows file holds "*", so no settings file of the Windows versions has such a line.
constexpr char kEncodedPathMark = '*';

QByteArray encodedPath(const QString &path)
{
    return kEncodedPathMark + path.toUtf8().toPercentEncoding("/");
}

// "0" means no archive in either form, so a hand-made "*0" reads as the "0" we write for it.
QString decodedPath(QByteArrayView line)
{
    const QString path =
        line.startsWith(kEncodedPathMark)
            ? QString::fromUtf8(QByteArray::fromPercentEncoding(line.sliced(1).toByteArray()))
            : Cp1250::decode(line);
    return path == kNoArchive ? QString() : path;
}

QString knownWord(const QString &word, std::initializer_list<const QString *> known,
                  const QString &fallback)
{
    for (const QString *k : known)
        if (word == *k)
            return word;
    return fallback;
}

} // namespace

QString knownLanguage(const QString &word)
{
    return knownWord(word, {&Jazyk_anglicky, &Jazyk_slovensky, &Jazyk_cesky}, Jazyk_anglicky);
}

int actualKmFor(quint8 actualKmIndex, int current)
{
    return actualKmIndex < ActualKMDistances.size() ? ActualKMDistances[actualKmIndex] : current;
}

int actualKmChoice(int actualKm)
{
    const auto *hit = std::find(ActualKMDistances.begin(), ActualKMDistances.end(), actualKm);
    return hit == ActualKMDistances.end() ? -1 : int(hit - ActualKMDistances.begin());
}

UserSetup parseUserSetup(const QByteArray &content)
{
    LineReader in(content);
    in.nextOrEmpty();
    UserSetup s;
    s.Jazyk = knownLanguage(Cp1250::decode(in.nextOrEmpty()));
    s.Styl = knownWord(Cp1250::decode(in.nextOrEmpty()),
                       {&Styl_jednoduchy, &Styl_moderny, &Styl_klasicky}, Styl_klasicky);
    s.Source_FilePath = decodedPath(in.nextOrEmpty());
    for (quint8 *index :
         {&s.GrafTypeIndex, &s.GrafSubIndex, &s.Graf3DIndex, &s.GrafColorIndex, &s.ActualKMIndex}) {
        const std::optional<qint32> v = DataFormats::parseInteger(in.nextOrEmpty());
        if (!v)
            return UserSetup{};
        *index = quint8(quint32(*v) & 0xFF);
    }
    for (bool *flag : {&s.DeletingFree, &s.GridTable, &s.ExportWithPassword, &s.ShowLastDate,
                       &s.ShowActualGraph, &s.UseHotkeys, &s.StructuralInfo, &s.CountFuelInCosts})
        *flag = in.nextOrEmpty() != QByteArrayView("0");
    return s;
}

QByteArray encodeUserSetup(const UserSetup &setup)
{
    LineWriter out;
    out.add(QByteArrayView());
    out.addText(setup.Jazyk);
    out.addText(setup.Styl);
    const QString &path = setup.Source_FilePath;
    if (path.isEmpty())
        out.addText(kNoArchive);
    else if (path.startsWith(QLatin1Char(kEncodedPathMark)) || !out.addText(path))
        out.add(encodedPath(path));
    for (quint8 index : {setup.GrafTypeIndex, setup.GrafSubIndex, setup.Graf3DIndex,
                         setup.GrafColorIndex, setup.ActualKMIndex})
        out.add(DataFormats::formatInteger(index).toLatin1());
    for (bool flag :
         {setup.DeletingFree, setup.GridTable, setup.ExportWithPassword, setup.ShowLastDate,
          setup.ShowActualGraph, setup.UseHotkeys, setup.StructuralInfo, setup.CountFuelInCosts})
        out.add(flag ? "1" : "0");
    return std::move(out).content();
}

QString readStartupLanguage(const QString &path)
{
    const std::optional<QByteArray> bytes = FileSystem::readFile(path);
    if (!bytes)
        return Jazyk_anglicky;
    LineReader in(*bytes);
    in.nextOrEmpty();
    return knownLanguage(Cp1250::decode(in.nextOrEmpty()));
}

QString userSetupPath()
{
    return Paths::dataFile(UserSetupFileName);
}

UserSetup loadUserSetup(const QString &path)
{
    const std::optional<QByteArray> bytes = FileSystem::readFile(path);
    return bytes ? parseUserSetup(*bytes) : UserSetup{};
}

bool saveUserSetup(const QString &path, const UserSetup &setup)
{
    return FileSystem::writeFileAtomically(path, encodeUserSetup(setup));
}
