// The error raised inside a calculation or a catalog lookup; the box object catches it
// and reports the calculation as failed with this text.
#pragma once

#include <QString>
#include <stdexcept>

class CalcError : public std::runtime_error {
public:
    explicit CalcError(const QString& text) : std::runtime_error(text.toStdString()), FText(text) {}
    const QString& text() const { return FText; }

private:
    QString FText;
};
