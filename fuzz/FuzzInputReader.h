// Reads a fuzz input from the front as the fields of the thing it builds; past the input's
// end every read gives zeros, so any input builds something.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>

class InputReader {
public:
    explicit InputReader(const QByteArray& data) : FData(data) {}
    bool AtEnd() const { return FPos >= FData.size(); }
    uint8_t Byte() { return FPos < FData.size() ? uint8_t(FData.at(FPos++)) : 0; }
    uint16_t U16() { return uint16_t(Byte() | (Byte() << 8)); }
    QByteArray Take(qsizetype n) {
        const QByteArray part = FData.mid(FPos, n);
        FPos += part.size();
        return part;
    }
    template <typename T> T Number() {
        T value{};
        const QByteArray bytes = Take(sizeof(T));
        std::memcpy(&value, bytes.constData(), size_t(bytes.size()));
        return value;
    }

private:
    const QByteArray& FData;
    qsizetype FPos = 0;
};
