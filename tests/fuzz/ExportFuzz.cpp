// The exported-vehicle reader over any file: never a crash or a hang; a vehicle it gives holds
// only what the model holds safely, and what the program writes of it reads back to the same
// bytes. A number read with more digits than the file form writes comes back rounded, so the
// numbers are compared as written.
#include "FuzzCheck.h"

#include "archive/Cp1250.h"
#include "archive/ExportFile.h"
#include "archive/VehicleImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<ExportFile::ExportedVehicle> v = ExportFile::read(fuzzBytes(data, size));
    if (!v)
        return 0;
    FUZZ_CHECK(archiveCurrencyOf(*Cp1250::encodeCurrency(v->Mena)) == v->Mena);

    ArchiveModel m;
    m.Mena = v->Mena;
    VehicleImport::insert(m, *v, -1);
    m.Mame_auticko = true;
    checkModel(m, ArchiveFile::LoadResult::Loaded);
    const std::optional<QByteArray> written = ExportFile::encode(m, 0, QStringLiteral("0"));
    FUZZ_CHECK(written);
    const std::optional<ExportFile::ExportedVehicle> back = ExportFile::read(*written);
    FUZZ_CHECK(back);
    FUZZ_CHECK(back->Mena == v->Mena && back->header == v->header);
    FUZZ_CHECK(back->costs.size() == v->costs.size() &&
               back->fuellings.size() == v->fuellings.size() &&
               back->oilChanges.size() == v->oilChanges.size() &&
               back->otherChanges.size() == v->otherChanges.size());

    // A second writing gives the same bytes.
    ArchiveModel again;
    again.Mena = back->Mena;
    VehicleImport::insert(again, *back, -1);
    FUZZ_CHECK(ExportFile::encode(again, 0, QStringLiteral("0")) == written);
    return 0;
}
