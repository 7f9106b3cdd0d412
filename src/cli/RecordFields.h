// Reading and writing a design record's fields by name through the family's field
// table: the record object of the JSON output and the --set option.
#pragma once

#include "JsonWriter.h"
#include "model/FieldTable.h"

#include <QByteArray>
#include <QString>

class RecordFields {
public:
    RecordFields(const FieldTable& table, QByteArray& record) : FTable(table), FRecord(record) {}

    // Writes {"Field": value, …} for every field of the table.
    void WriteJson(JsonWriter& json) const;
    // Sets one field from its text (metres, integers, 0/1, text). False with a message
    // naming the problem when the field is unknown, read-only or the value does not fit.
    bool Set(const QString& name, const QString& value, QString& error);

private:
    void WriteField(JsonWriter& json, const FieldDef& field) const;
    void WriteElement(JsonWriter& json, FieldKind kind, uint32_t offset) const;
    void WriteCells(JsonWriter& json, uint32_t offset) const;
    QString TextAt(uint32_t offset) const;
    const FieldDef* Find(const QString& name) const;

    const FieldTable& FTable;
    QByteArray& FRecord;
};
