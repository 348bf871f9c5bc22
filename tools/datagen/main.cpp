// Rebuilds the shipped installation data: the model definitions with their memory-map document, the
// default data files, the protected sample and the product pictures.
//
//   pabx_datagen <runtime folder>      (normally the source tree's runtime folder)

#include "core/error.h"
#include "runtimegenerator.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage: pabx_datagen <runtime folder>\n";
        return 2;
    }
    try {
        const QStringList written = pabx::datagen::GenerateRuntimeData(app.arguments().at(1));
        QTextStream out(stdout);
        for (const QString& name : written) out << name << '\n';
    } catch (const pabx::Error& e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
