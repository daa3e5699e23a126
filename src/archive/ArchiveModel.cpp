/*
 * Changes the vehicles of an archive as a whole: adds, sorts, removes and clears them, and resets
 * the archive's state. A vehicle is spread over six parallel lists joined by its index, so these
 * functions change all six together. An index moves with a sort or a removal, so the key that
 * addVehicle gives out travels with the vehicle. Currency lookup and the order of vehicle names
 * are settled here too.
 */
#include "archive/ArchiveModel.h"

#include "archive/Cp1250.h"

#include <algorithm>
#include <atomic>
#include <numeric>

const std::array<ArchiveCurrency, 10> &archiveCurrencies()
{
    // The pound is the byte 0xA3 of the archive's currency line, which Qt shows as "£".
    static const std::array<ArchiveCurrency, 10> list = {{
        {"€ [EUR]", &Curr_EUR_EU},
        {"£ [GBP]", &Curr_GBP_GB},
        {"$ [USD]", &Curr_USD_US},
        {"Fr [CHF]", &Curr_CHF_CH},
        {"Ft [HUF]", &Curr_HUF_HU},
        {"Kč [CZK]", &Curr_CZK_CZ},
        {"Kn [HRK]", &Curr_HRK_HR},
        {"Kr [SEK]", &Curr_SEK_SE},
        {"Sk [SKK]", &Curr_SKK_SK},
        {"Zł [PLN]", &Curr_PLN_PL},
    }};
    return list;
}

std::optional<QString> archiveCurrencyOf(QByteArrayView currencyLine)
{
    const QString letters = Cp1250::decode(currencyLine);
    // Each symbol is encoded and decoded again so that both sides are letters of the code page;
    // "£" then meets the file's byte as "Ł". The table's own symbol is returned, so a line "KČ"
    // gives "Kč". A new currency has to be one that encodeCurrency can encode, since its result is
    // used unchecked.
    for (const ArchiveCurrency &c : archiveCurrencies())
        if (letters.compare(Cp1250::decode(*Cp1250::encodeCurrency(*c.symbol)),
                            Qt::CaseInsensitive) == 0)
            return *c.symbol;
    return std::nullopt;
}

void ArchiveModel::MarkArchiveModified()
{
    // Cleared before the hook runs, so the hook already sees the archive as unsaved.
    Saved = false;
    if (onModified)
        onModified();
}

int ArchiveModel::addVehicle(const hlavne_udaje &header)
{
    Hlavicka.append(header);
    TabArray.append(QList<FuelRecord>());
    Naklady.append(QList<all_naklady>());
    OilArray.append(QList<OilChange>());
    ChangesArray.append(QList<OtherChanges>());
    // Counted over the whole run, so that a vehicle of an archive opened later is never taken
    // for one of an archive closed before.
    static std::atomic<quint64> lastKey = 0;
    // Counted up before use, so the first key is 1 and 0 stays free to mean no vehicle.
    VehicleKeys.append(++lastKey);
    return Pocet_hlaviciek();
}

namespace {

QByteArray nameBytes(const QString &name)
{
    // A name outside the code page cannot be entered; compare what we can of it.
    return Cp1250::encode(name).value_or(name.toLatin1());
}

template <typename T> void permute(QList<T> &list, const std::vector<int> &order)
{
    QList<T> sorted;
    sorted.reserve(list.size());
    // order[i] is the old index of what goes to place i: {2, 0, 1} turns A, B, C into C, A, B.
    // Entries are moved out, so each index must occur exactly once.
    for (int i : order)
        sorted.append(std::move(list[i]));
    list = std::move(sorted);
}

} // namespace

QString vehicleTitle(const hlavne_udaje &vehicle)
{
    return vehicle.Name + QStringLiteral(" [") + vehicle.Plate + u']';
}

int compareVehicleNames(const QString &a, const QString &b)
{
    const QByteArray x = nameBytes(a);
    const QByteArray y = nameBytes(b);
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        auto key = [](char c) {
            // Unsigned, so that bytes from 0x80 up sort after the ASCII letters instead of before
            // them.
            const auto u = static_cast<unsigned char>(c);
            return (u >= 'a' && u <= 'z') ? u - 'a' + 'A' : u;
        };
        const int d = key(x[i]) - key(y[i]);
        if (d != 0)
            return d;
    }
    // With an equal beginning the shorter name comes first: "Opel" against "opel 2" gives 4 - 6 =
    // -2. Zero also comes out for names that differ just in ASCII case.
    return int(x.size() - y.size());
}

void sortVehicles(ArchiveModel &model)
{
    const bool current = model.Vozidlo >= 0 && model.Vozidlo < model.vehicleCount();
    // Copies, not references, because permute moves the headers away before the vehicle is looked
    // up again.
    const QString name = current ? model.Hlavicka[model.Vozidlo].Name : QString();
    const QString plate = current ? model.Hlavicka[model.Vozidlo].Plate : QString();

    std::vector<int> order(std::size_t(model.Hlavicka.size()));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal names keep their order: the same result as the swap-neighbours sort.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compareVehicleNames(model.Hlavicka[a].Name, model.Hlavicka[b].Name) < 0;
    });
    // Starts after the sort is done, since the comparison reads Hlavicka by its old indexes.
    permute(model.Hlavicka, order);
    permute(model.TabArray, order);
    permute(model.Naklady, order);
    permute(model.OilArray, order);
    permute(model.ChangesArray, order);
    permute(model.VehicleKeys, order);

    for (int v = 0; current && v < model.vehicleCount(); ++v) {
        if (model.Hlavicka[v].Name == name && model.Hlavicka[v].Plate == plate) {
            model.Vozidlo = v;
            break;
        }
    }
}

// The index must be valid. Later vehicles move down by one, so after removing 1 the former vehicle
// 2 is found at 1.
void removeVehicle(ArchiveModel &model, int index)
{
    model.TabArray.removeAt(index);
    model.Naklady.removeAt(index);
    model.OilArray.removeAt(index);
    model.ChangesArray.removeAt(index);
    model.VehicleKeys.removeAt(index);
    model.Hlavicka.removeAt(index);
}

void clearVehicles(ArchiveModel &model)
{
    model.Hlavicka.clear();
    model.TabArray.clear();
    model.Naklady.clear();
    model.OilArray.clear();
    model.ChangesArray.clear();
    model.VehicleKeys.clear();
}

// The onModified hook is kept and not called, and Saved becomes true because an empty archive has
// nothing to lose.
void resetArchive(ArchiveModel &model)
{
    model.Vozidlo = -1;
    model.Zaznamy = -1;
    model.ArchivePassword = QStringLiteral("0");
    model.OilIndicatorList.clear();
    model.Zasifrovane = false;
    model.Zaciatok = false;
    clearVehicles(model);
    model.BackUp_Opened = false;
    model.Saved = true;
    model.Mame_auticko = false;
    model.Mam_statistiku = false;
    model.Mam_statistiku2 = false;
    model.ArchiveName.clear();
    model.ImportujemeAN = false;
    model.Source_FilePath.clear();
    model.BackUp_FilePath.clear();
    model.SourceFileLocked = false;
    model.Mena = Curr_EUR_EU;
}
