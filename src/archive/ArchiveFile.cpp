#include "archive/ArchiveFile.h"

#include "archive/LineFile.h"
#include "archive/VehicleLines.h"
#include "archive/uZu_Universal_Unit.h"
#include "platform/FileSystem.h"

#include <QFileInfo>

#include <limits>

namespace ArchiveFile {

namespace {

const QString kUnprotected = QStringLiteral("0");

QByteArray ascii(const QString &text)
{
    return text.toLatin1();
}

using VehicleLines::Reader;
using VehicleLines::Writer;

template <typename T>
void readLists(Reader &in, QList<QList<T>> &lists, int vehicles, int linesEach)
{
    if (!in.ok)
        return;
    // addVehicle has already given each vehicle an empty list, so after good headers this changes
    // nothing; it guarantees that lists[v] exists below.
    lists.resize(vehicles);
    for (int v = 0; v < vehicles && in.ok; ++v)
        in.list(lists[v], linesEach);
}

// Clearing Source_FilePath leaves savePath empty, so a later Save cannot write over the damaged
// file.
void markDamaged(ArchiveModel &model)
{
    clearVehicles(model);
    model.Vozidlo = -1;
    model.Zaznamy = -1;
    model.ArchivePassword = kUnprotected;
    model.ArchiveName.clear();
    model.Source_FilePath.clear();
    model.BackUp_FilePath.clear();
    model.Zasifrovane = false;
    model.Zaciatok = false;
    model.Mame_auticko = false;
    model.SourceFileLocked = false;
    model.DecipheredArchive.clear();
}

// Any other archive name gets this appended for its backup. It cannot end in ".bak": every such
// name is already the backup of the archive named with ".vks" in its place.
const QString kAppendedBackUpExtension = QStringLiteral(".vkb");

bool endsInExtension(const QString &path, const QString &extension)
{
    return NameEndsAnyCase(path, extension);
}

// The final extension swapped for the other one letter by letter, each in the case the name has
// it: "car.VKS" and "car.vks" are two archives on this system and keep two backups.
QString swappedExtension(const QString &path, const QString &from, const QString &to)
{
    QString out = path;
    const qsizetype at = path.size() - from.size();
    // Overwrites in place, so the path must end in `from` and both extensions must be equally
    // long. "car.VkS" becomes "car.BaK", and the way back gives "car.VkS" again.
    for (qsizetype i = 0; i < to.size(); ++i)
        out[at + i] = path[at + i].isUpper() ? to[i].toUpper() : to[i];
    return out;
}

} // namespace

QString backupPathFor(const QString &archivePath)
{
    // Without this an archive that has no path would get the backup name ".vkb".
    if (archivePath.isEmpty())
        return {};
    if (endsInExtension(archivePath, Source_ExtensionName))
        return swappedExtension(archivePath, Source_ExtensionName, BackUp_ExtensionName);
    return archivePath + kAppendedBackUpExtension;
}

QString archivePathForBackup(const QString &backupPath)
{
    if (endsInExtension(backupPath, BackUp_ExtensionName))
        return swappedExtension(backupPath, BackUp_ExtensionName, Source_ExtensionName);
    // Compared with case, unlike ".bak", because backupPathFor appends this extension in small
    // letters whatever the archive's name.
    if (!backupPath.endsWith(kAppendedBackUpExtension))
        return {};
    const QString archive = backupPath.chopped(kAppendedBackUpExtension.size());
    // An archive ending in ".vks" never has this backup, and a name needs more than its folder.
    if (endsInExtension(archive, Source_ExtensionName) || QFileInfo(archive).fileName().isEmpty())
        return {};
    return archive;
}

QString windowCaption(const QString &archivePath)
{
    const QFileInfo info(archivePath);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension is copied out before anything is removed, so "car.VKS.vks" ends as "car". A
    // name without a dot stays whole.
    if (dot >= 0)
        name.remove(name.mid(dot), Qt::CaseInsensitive);
    return QStringLiteral("Vendrako - ") + name;
}

std::optional<QByteArray> encode(const ArchiveModel &model)
{
    Writer out;
    out.text(model.ArchivePassword);
    out.currency(model.Mena);
    out.text(model.ArchiveName);
    out.integer(model.Vozidlo);
    // The highest index, not the number of vehicles: -1 for none, 2 for three. loadContent adds
    // the one back.
    out.integer(model.Pocet_hlaviciek());
    for (const hlavne_udaje &h : model.Hlavicka)
        out.header(h);
    // Costs, oil changes, fuellings, other changes: the order of the file, which differs from the
    // order of the model's members. The lists carry no mark of their kind, so loadContent has to
    // read them in this same order.
    for (const QList<all_naklady> &list : model.Naklady)
        out.list(list, &Writer::cost);
    for (const QList<OilChange> &list : model.OilArray)
        out.list(list, &Writer::oilChange);
    for (const QList<FuelRecord> &list : model.TabArray)
        out.list(list, &Writer::fuelling);
    for (const QList<OtherChanges> &list : model.ChangesArray)
        out.list(list, &Writer::otherChange);
    if (!out.ok)
        return std::nullopt;
    return std::move(out).content();
}

SaveResult save(ArchiveModel &model, const QString &path)
{
    std::optional<QByteArray> bytes = encode(model);
    if (bytes && model.Zasifrovane)
        bytes = CryptBuffer(*bytes, model.ArchivePassword, 1);
    if (!bytes || !FileSystem::writeFileAtomically(path, *bytes))
        return SaveResult::SaveFailed;

    // Reached just after the write succeeded, so a failed save leaves the model's paths and its
    // Saved flag alone.
    model.Source_FilePath = path;
    model.BackUp_FilePath = backupPathFor(path);
    model.SourceFileLocked = false;
    model.Saved = true;
    model.SourceFileTime = FileSystem::modificationTime(path);
    model.InfoFilePath = path;
    return SaveResult::Saved;
}

LoadResult load(ArchiveModel &model, const QString &path)
{
    if (!FileSystem::isFile(path)) {
        model.Source_FilePath.clear();
        model.BackUp_FilePath.clear();
        return LoadResult::NoFile;
    }
    std::optional<QByteArray> bytes = FileSystem::readFile(path);
    // A file that is there but cannot be read is treated as damaged, not as missing.
    if (!bytes) {
        markDamaged(model);
        return LoadResult::Damaged;
    }
    return loadFile(model, std::move(*bytes), path);
}

LoadResult loadFile(ArchiveModel &model, QByteArray fileBytes, const QString &path)
{
    switch (firstLine(fileBytes)) {
    case FirstLine::Damaged:
        markDamaged(model);
        return LoadResult::Damaged;
    case FirstLine::Protected:
        model.Source_FilePath = path;
        model.BackUp_FilePath = backupPathFor(path);
        model.Zasifrovane = true;
        model.Zaciatok = true;
        return LoadResult::Protected;
    case FirstLine::Plain:
        break;
    }
    return loadContent(model, std::move(fileBytes), path);
}

FirstLine firstLine(QByteArrayView fileBytes)
{
    if (IsSealed(fileBytes))
        return FirstLine::Protected;
    return firstLineIs(fileBytes, ascii(kUnprotected)) ? FirstLine::Plain : FirstLine::Damaged;
}

std::optional<QByteArray> sealPlainFile(QByteArray fileBytes, const QString &password)
{
    // Every line is written anew with CR LF, as the writer would, whatever line ends the plain
    // file came with.
    LineReader in(std::move(fileBytes));
    LineWriter out;
    in.next();
    if (!out.addText(password))
        return std::nullopt;
    while (const std::optional<QByteArrayView> line = in.next())
        out.add(*line);
    return CryptBuffer(std::move(out).content(), password, 1);
}

LoadResult loadContent(ArchiveModel &model, QByteArray content, const QString &path, LineEnds ends)
{
    // Read into a model of its own, so a damaged file never leaves half an archive behind.
    ArchiveModel in;
    Reader r(std::move(content), ends);
    in.ArchivePassword = r.text();
    in.Mena = r.currency();
    in.ArchiveName = r.text();
    in.Vozidlo = r.integer();
    const qint32 highest = r.integer();
    // A count no file could hold would overflow the vehicle count.
    if (highest < -1 || highest == std::numeric_limits<qint32>::max())
        r.ok = false;
    // A failed read gives no vehicles, so the loops below do not run on a count that means
    // nothing.
    const int vehicles = r.ok ? highest + 1 : 0;

    for (int v = 0; v < vehicles && r.ok; ++v)
        in.addVehicle(r.header());
    // The last argument is the number of lines of one entry. A fuelling has five fields but four
    // lines, because UnitPrice is not stored.
    readLists(r, in.Naklady, vehicles, 3);
    readLists(r, in.OilArray, vehicles, 4);
    readLists(r, in.TabArray, vehicles, 4);
    readLists(r, in.ChangesArray, vehicles, 5);

    if (!r.ok) {
        markDamaged(model);
        return LoadResult::Damaged;
    }

    // Taken over field by field, because assigning the whole model would also wipe what does not
    // come from the file, such as the onModified hook.
    model.Hlavicka = std::move(in.Hlavicka);
    model.TabArray = std::move(in.TabArray);
    model.Naklady = std::move(in.Naklady);
    model.OilArray = std::move(in.OilArray);
    model.ChangesArray = std::move(in.ChangesArray);
    model.VehicleKeys = std::move(in.VehicleKeys);
    model.ArchivePassword = in.ArchivePassword;
    model.Zasifrovane = in.ArchivePassword != kUnprotected;
    model.Zaciatok = false;
    model.Mena = in.Mena;
    model.ArchiveName = in.ArchiveName;
    model.Mame_auticko = vehicles > 0;
    // A stored index outside the list falls back to the first vehicle: with three vehicles 2 stays
    // 2, while 7 becomes 0.
    model.Vozidlo =
        vehicles == 0 ? -1 : (in.Vozidlo >= 0 && in.Vozidlo < vehicles ? in.Vozidlo : 0);
    model.BackUp_Opened = false;
    model.SourceFileLocked = false;
    model.DecipheredArchive.clear();
    model.Source_FilePath = path;
    model.BackUp_FilePath = backupPathFor(path);
    model.SourceFileTime = FileSystem::modificationTime(path);
    model.InfoFilePath = path;
    return LoadResult::Loaded;
}

void abandonProtected(ArchiveModel &model)
{
    model.ArchivePassword = kUnprotected;
    model.Zasifrovane = false;
    model.Zaciatok = false;
    // Locks just when a path is remembered; savePath then gives none until a load or a save lifts
    // the lock.
    model.SourceFileLocked = !model.Source_FilePath.isEmpty();
}

} // namespace ArchiveFile
