#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

// One vehicle header.
struct hlavne_udaje {
    QString Name;
    QString Plate;
    qint32 TankVolume = 0;
    qint32 PurchasePrice = 0;
    QDateTime LastUpdate;    // wall-clock time to whole seconds (DataFormats::wallClock)
    QString Comments;        // lines joined by CR LF
    quint8 OdometerUnit = 0; // 0 km, 1 miles

    bool operator==(const hlavne_udaje &) const = default;
};

// "Name [Plate]", as every list, caption and message names a vehicle.
QString vehicleTitle(const hlavne_udaje &vehicle);

// One fuelling. UnitPrice is Price / Litres and never stored in a file.
struct FuelRecord {
    QDate Date;
    qint32 Odometer = 0; // km
    double Litres = 0;
    double Price = 0;
    double UnitPrice = 0;

    bool operator==(const FuelRecord &) const = default;
};

// One cost.
struct all_naklady {
    QString Description;
    QDate Date;
    double Price = 0;

    bool operator==(const all_naklady &) const = default;
};

struct OilChange {
    QDate Date;
    qint32 Odometer = 0;
    qint32 LifeKm = 0;
    double LifeYears = 0;

    bool operator==(const OilChange &) const = default;
};

struct OtherChanges {
    QDate Date;
    QString Subject;
    qint32 Odometer = 0;
    qint32 LifeKm = 0;    // 0: not used
    double LifeYears = 0; // 0: not used

    bool operator==(const OtherChanges &) const = default;
};

inline constexpr int CommentsCharsCount = 1000;
// The extensions of an archive, its backup and an exported vehicle.
inline const QString Source_ExtensionName = QStringLiteral(".vks");
inline const QString BackUp_ExtensionName = QStringLiteral(".bak");
inline const QString Export_ExtensionName = QStringLiteral(".vke");
// The largest amount, litres, odometer reading, life or tank volume the archive holds.
inline constexpr qint32 ValueLimit = 999999999;
inline constexpr int StatisticTextsCount = 22;

// The ten archive currencies.
inline const QString Curr_EUR_EU = QStringLiteral("€");
inline const QString Curr_GBP_GB = QStringLiteral("£");
inline const QString Curr_USD_US = QStringLiteral("$");
inline const QString Curr_CHF_CH = QStringLiteral("Fr");
inline const QString Curr_HUF_HU = QStringLiteral("Ft");
inline const QString Curr_CZK_CZ = QStringLiteral("Kč");
inline const QString Curr_HRK_HR = QStringLiteral("Kn");
inline const QString Curr_SEK_SE = QStringLiteral("Kr");
inline const QString Curr_SKK_SK = QStringLiteral("Sk");
inline const QString Curr_PLN_PL = QStringLiteral("Zł");

// The ten currencies in the order the currency lists offer them: the item and the symbol.
struct ArchiveCurrency {
    const char *item;
    const QString *symbol;
};
const std::array<ArchiveCurrency, 10> &archiveCurrencies();
// The archive's symbol of a file's currency line: its letters match in any case of the code
// page, so "ZŁ" is "Zł", while the byte of "£" is the letter Ł as well. Nothing for a line that
// names none of the ten.
std::optional<QString> archiveCurrencyOf(QByteArrayView currencyLine);

// The open archive: its vehicles with their lists, and the state every window consults.
// Element v of each per-vehicle list belongs to Hlavicka[v]; add and remove vehicles only through
// addVehicle and removeVehicle so the six lists keep one length. Counts are the lists' sizes.
struct ArchiveModel {
    QList<hlavne_udaje> Hlavicka;
    QList<QList<FuelRecord>> TabArray;
    QList<QList<all_naklady>> Naklady;
    QList<QList<OilChange>> OilArray;
    QList<QList<OtherChanges>> ChangesArray;
    // Element v names vehicle v for as long as the program runs, wherever sorts and deletions
    // move it, and no other vehicle of any archive opened since is named so: a list told whose
    // entries it shows tells another vehicle's equal entry from the one the user picked.
    QList<quint64> VehicleKeys;

    // Mind the two kinds of count: Pocet_hlaviciek is the highest vehicle index, so the number
    // of vehicles less one (-1 for none), as the archive file stores it; Pocet_zaznamov and the
    // other per-vehicle counts are the number of entries itself. Code that wants the number of
    // vehicles asks vehicleCount.
    int Pocet_hlaviciek() const { return vehicleCount() - 1; }
    int vehicleCount() const { return int(Hlavicka.size()); }
    int Pocet_zaznamov(int v) const { return int(TabArray[v].size()); }
    int Pocet_nakl(int v) const { return int(Naklady[v].size()); }
    int Pocet_vymienOleja(int v) const { return int(OilArray[v].size()); }
    int Pocet_ostatnychVymien(int v) const { return int(ChangesArray[v].size()); }
    // The key of vehicle v; 0, which names no vehicle, for none.
    quint64 vehicleKey(int v) const { return VehicleKeys.value(v); }

    int Vozidlo = -1;
    bool Mame_auticko = false;
    int Zaznamy = -1;
    QString Mena;
    QString ArchiveName;
    bool Saved = true;
    QString Source_FilePath;
    QString BackUp_FilePath;
    bool BackUp_Opened = false;
    QString InfoFilePath;
    QDateTime SourceFileTime;
    QString ArchivePassword = QStringLiteral("0");
    bool Zasifrovane = false;
    bool Zaciatok = false;
    QString ProtectionMode = QStringLiteral("nacitavanie");
    bool ImportPending = false;
    int DeleteVehicleIndex = 0;
    QString ImportedVehicleName;
    QString ImportedVehiclePlate;
    bool ImportujemeAN = false;
    QString Mena_importu;
    bool Menime_menu_autu = false;
    // 1 unit of Mena is worth ImportRate units of Mena_importu; always above 0.
    double ImportRate = 0;
    QString ImportPassword = QStringLiteral("0");
    bool ExportProtected = false;
    bool ExportAccepted = false;
    QString ExportPassword;
    bool Mam_statistiku = false;
    bool Mam_statistiku2 = false;
    std::array<QString, StatisticTextsCount> StatisticTexts;
    QString OilIndicatorList;
    QString OtherChangesIndicatorList;
    // The whole content of a protected archive just unlocked, until the loader has read it.
    QByteArray DecipheredArchive;
    // The same of a protected exported vehicle just unlocked, until the import has read it.
    QByteArray DecipheredImport;
    // Source_FilePath names a protected archive that was not unlocked: it is remembered for the
    // next start, but nothing may be saved over it.
    bool SourceFileLocked = false;

    // The window that shows the archive hooks in here to enable its save command and show the
    // "Modified" status; the model itself only clears Saved.
    std::function<void()> onModified;

    void MarkArchiveModified();
    // Appends a vehicle with empty lists; gives its index.
    int addVehicle(const hlavne_udaje &header);
};

// The order of every dated list with readings: newest day first, within a day the larger
// odometer reading first; entries equal in both keep their order.
template <typename Entry> void sortNewestFirst(QList<Entry> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) {
        return a.Date != b.Date ? a.Date > b.Date : a.Odometer > b.Odometer;
    });
}

// Sorts the vehicles by name (ASCII letters without regard to case, every other byte by its
// code page value, equal names keeping their order) together with their lists, and keeps the
// same vehicle current.
void sortVehicles(ArchiveModel &model);

// Orders two vehicle names as sortVehicles does: negative, zero or positive.
int compareVehicleNames(const QString &a, const QString &b);

// Takes vehicle `index` out of every per-vehicle list. Vozidlo is the caller's to fix.
void removeVehicle(ArchiveModel &model, int index);

// The archive state of no open archive (the model's part of the program reset).
void resetArchive(ArchiveModel &model);

// Empties the vehicles and their lists.
void clearVehicles(ArchiveModel &model);

// The exchange between a caller and the data-entry dialog it shows.
struct DialogExchange {
    bool Zaznam_OK = false;       // the dialog was confirmed
    bool Editovanie = false;      // edit rather than new
    int Edit_index = -1;          // the entry being edited
    bool ReExecuteDialog = false; // a file dialog's accept rule refused the choice
};

// One row of a two-column report.
struct ReportList {
    QString Left;
    QString Right;

    bool operator==(const ReportList &) const = default;
};

// One diary remark.
struct Diar {
    QDate Date;
    QString Text; // at most 50 characters
    bool Read = false;
};
