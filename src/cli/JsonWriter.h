// A small streaming JSON writer that keeps full control of number texts: extended
// values are written with 21 significant digits, which a double-based JSON library
// would cut to 17.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(const QString& key);

    void String(const QString& value);
    void Bool(bool value);
    void Null();
    void Integer(long long value);
    // Finite values as JSON numbers with enough digits to read back exactly;
    // non-finite ones as the strings "NAN", "INF", "-INF".
    void Number(long double value);
    void Number(double value);

    const QByteArray& Text() const { return FOut; }

private:
    void BeforeValue();

    QByteArray FOut;
    std::vector<bool> FFirst; // per open container: nothing written in it yet
    bool FAfterKey = false;
};
