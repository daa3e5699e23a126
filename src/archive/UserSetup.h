#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The settings kept from one run to the next in "VKUserSetup.zvk": 17 line-file lines.
inline const QString UserSetupFileName = QStringLiteral("VKUserSetup.zvk");

inline const QString Jazyk_anglicky = QStringLiteral("anglicky");
inline const QString Jazyk_slovensky = QStringLiteral("slovensky");
inline const QString Jazyk_cesky = QStringLiteral("cesky");
inline const QString Styl_jednoduchy = QStringLiteral("jednoduchy");
inline const QString Styl_moderny = QStringLiteral("moderny");
inline const QString Styl_klasicky = QStringLiteral("klasicky");

// The word when it names one of the three languages, else "anglicky".
QString knownLanguage(const QString &word);

// ActualKMIndex to ActualKM_Spotreba, km.
inline constexpr std::array<int, 10> ActualKMDistances = {3000,  5000,  10000, 15000, 20000,
                                                          25000, 30000, 40000, 50000, 100000};

struct UserSetup {
    QString Jazyk = Jazyk_anglicky;
    QString Styl = Styl_klasicky;
    QString Source_FilePath; // the archive to reopen, empty for none
    quint8 GrafTypeIndex = 0;
    quint8 GrafSubIndex = 0;
    quint8 Graf3DIndex = 1;
    quint8 GrafColorIndex = 1;
    quint8 ActualKMIndex = 0;
    bool DeletingFree = false;
    bool GridTable = true;
    bool ExportWithPassword = true;
    bool ShowLastDate = false;
    bool ShowActualGraph = true;
    bool UseHotkeys = true;
    bool StructuralInfo = true;
    bool CountFuelInCosts = true;

    bool operator==(const UserSetup &) const = default;
};

// The distance of ActualKMIndex; an index past the table leaves `current` as it is.
int actualKmFor(quint8 actualKmIndex, int current);
// The place of a distance in the table, -1 for none. The distance in force is what the window
// shows: a hand-edited index past the table leaves it at the distance it had.
int actualKmChoice(int actualKm);

// The settings of a file's content; the defaults when a number line does not convert.
// Unknown language and style words become "anglicky" and "klasicky".
UserSetup parseUserSetup(const QByteArray &content);
QByteArray encodeUserSetup(const UserSetup &setup);

// Line 2 alone, for the messages of the program start before any window exists: "anglicky"
// unless it holds one of the other two words.
QString readStartupLanguage(const QString &path);

// The settings file in the per-user data folder.
QString userSetupPath();
// The defaults when the file is missing or unreadable.
UserSetup loadUserSetup(const QString &path);
// False when the file cannot be written (Msg_UserSetupSaveFailed); the old file then stays.
bool saveUserSetup(const QString &path, const UserSetup &setup);
