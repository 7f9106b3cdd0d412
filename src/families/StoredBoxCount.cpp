/*
 * Reads the box count from a stored design record without decoding the whole record. It finds the
 * row type's field table in the registry and checks that the record length matches that table. It
 * then reads the little-endian 16-bit field named BoxCnt at its table offset. StoredBoxCountReach
 * tells list readers how many leading bytes of each record are enough.
 */
#include "StoredBoxCount.h"

#include "BoxRegistry.h"

#include <algorithm>
#include <cstring>

namespace {

const FieldTable* FieldsOf(const QString& bid) {
    for (const BoxTypeEntry& type : BoxTypes())
        if (bid == QLatin1String(type.BID))
            return &type.fields();
    return nullptr;
}

// The fields tile the record, so the last one ends where the record does.
uint32_t RecordSize(const FieldTable& fields) {
    // Example: fields at offsets 0 (size 4) and 4 (size 2) give a record size of 6.
    uint32_t size = 0;
    for (const FieldDef& f : fields)
        size = std::max(size, f.offset + f.size);
    return size;
}

// Only a field that is both named "BoxCnt" and typed U16 counts. Otherwise the type has no
// readable count.
const FieldDef* CountField(const FieldTable& fields) {
    for (const FieldDef& f : fields)
        if (std::strcmp(f.name, "BoxCnt") == 0 && f.kind == FieldKind::U16)
            return &f;
    return nullptr;
}

} // namespace

int StoredBoxCountReach() {
    // Types without such a field add nothing. The result is the furthest end of any type's count
    // field.
    uint32_t reach = 0;
    for (const BoxTypeEntry& type : BoxTypes())
        if (const FieldDef* field = CountField(type.fields()))
            reach = std::max(reach, field->offset + field->size);
    return static_cast<int>(reach);
}

std::optional<int> StoredBoxCount(const QString& bid, const QByteArray& head, qint64 size) {
    const FieldTable* fields = FieldsOf(bid);
    // The size must equal the type's full record length exactly. This keeps a record of another
    // type or a truncated record from being read at the wrong offset.
    if (!fields || size != RecordSize(*fields))
        return std::nullopt;
    const FieldDef* field = CountField(*fields);
    if (!field || head.size() < field->offset + field->size)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uint8_t*>(head.constData()) + field->offset;
    // Example: stored bytes 0x2C, 0x01 give 0x2C + 0x01×256 = 300.
    const int count = bytes[0] | (bytes[1] << 8); // little-endian, as every stored number
    if (count == 0)
        return std::nullopt;
    return count;
}

std::optional<int> StoredBoxCount(const QString& bid, const QByteArray& record) {
    // Passes the record's own size, so this overload only succeeds when the whole record is given.
    return StoredBoxCount(bid, record, record.size());
}
