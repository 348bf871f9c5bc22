#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pabx::datagen {

struct ModelSpec;

// One row of the Zone100 table: a number from 0 to 255. Every shipped model has the same rows in the
// same order (the language file titles them by row), each model as many of them as its max_100 says.
struct Zone100Row {
    QString meaning;
    int defaultValue = 0;
};
const QList<Zone100Row>& Zone100Rows();

// A value domain of Zone200 rows: a range of numbers (items empty) or a list of named choices.
struct ValueDomain {
    QString name;  // the definition's section is "Function" followed by this name
    int minValue = 0;
    int maxValue = 0;
    QStringList items;
    bool isList() const { return !items.isEmpty(); }
};

// One row of the Zone200 table. Rows 6 (extension digits), 26 (speed-dial table size), 27 (the
// speed-dial code range, two 16-bit values) and 28 (speed-dial names) mean the same on every model.
struct Zone200Row {
    QString meaning;
    QString domain;  // empty for row 27
    int defaultValue = 0;
};
const QList<Zone200Row>& Zone200Rows();

// The value domains a model's Zone200 rows use. The speed-dial size list names the model's sizes.
QList<ValueDomain> Zone200Domains(const ModelSpec& model);

}  // namespace pabx::datagen
