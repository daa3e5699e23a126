// The diary reader over any file: a whole diary or none, never a crash or a hang.
#include "FuzzCheck.h"

#include "accessories/DiaryFile.h"
#include "archive/DataFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const DiaryRead diary = parseDiary(bytes);
    FUZZ_CHECK(diary.opened);
    if (diary.result != DiaryRead::Result::Read) {
        FUZZ_CHECK(diary.remarks.isEmpty());
        return 0;
    }
    LineReader lines = diaryLines(bytes);
    lines.next();
    const std::optional<qint32> count = DataFormats::parseInteger(lines.nextOrEmpty());
    FUZZ_CHECK(count && diary.remarks.size() == *count);
    for (const Diar &remark : diary.remarks)
        FUZZ_CHECK(remark.Date.isValid());
    dueRemarks(diary.remarks, QDate(2024, 2, 29));
    return 0;
}
