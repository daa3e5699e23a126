// The record of backups over any file: a whole record or nothing, bounded, and what it read
// writes back to itself.
#include "FuzzCheck.h"

#include "archive/BackupRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const BackupRecord record = BackupRecord::parse(fuzzBytes(data, size));
    FUZZ_CHECK(record.size() <= BackupRecord::PathCount * BackupRecord::DigestsPerPath);
    const QByteArray written = record.encode();
    const BackupRecord reread = BackupRecord::parse(written);
    FUZZ_CHECK(reread.size() == record.size());
    FUZZ_CHECK(reread.encode() == written);
    return 0;
}
