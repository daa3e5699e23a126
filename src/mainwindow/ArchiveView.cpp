#include "mainwindow/ArchiveView.h"

#include "archive/ArchiveCommands.h"
#include "archive/ArchiveFile.h"

#include <algorithm>

namespace ArchiveView {

void sortFuellings(QList<FuelRecord> &fuellings)
{
    sortNewestFirst(fuellings);
}

std::optional<CurrencyCaption> currencyCaption(const QString &mena)
{
    struct Row {
        const QString &symbol;
        bool anyCase;
    };
    const Row rows[] = {
        {Curr_CZK_CZ, true},  {Curr_SKK_SK, true}, {Curr_GBP_GB, false}, {Curr_EUR_EU, false},
        {Curr_USD_US, false}, {Curr_PLN_PL, true}, {Curr_HUF_HU, true},  {Curr_HRK_HR, true},
        {Curr_SEK_SE, true},  {Curr_CHF_CH, true},
    };
    for (const Row &row : rows) {
        const bool same =
            row.anyCase ? mena.compare(row.symbol, Qt::CaseInsensitive) == 0 : mena == row.symbol;
        if (same)
            return CurrencyCaption{row.symbol, row.symbol + QStringLiteral("/l")};
    }
    return std::nullopt;
}

QString windowCaption(const ArchiveModel &model, const QString &backupSuffix)
{
    const QString file = ArchiveCommands::openFilePath(model);
    if (file.isEmpty() || model.SourceFileLocked)
        return QStringLiteral("Vendrako");
    const QString caption = ArchiveFile::windowCaption(file);
    return model.BackUp_Opened ? caption + backupSuffix : caption;
}

} // namespace ArchiveView
