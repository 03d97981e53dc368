// Build step: draws the pictures the program keeps in its resources, and the resource list for rcc.
//
//   petalwick_bake_pictures <folder>
//
// Each picture at each baked ratio goes to <folder>/<name>@<ratio>x as raw premultiplied ARGB pixels
// (native byte order, row after row); <folder>/pictures.qrc lists them under the names that
// PictureStore::bakedPath() looks up.
#include "art/PictureStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using pw::PictureStore;

namespace {

// Writes the file only when its content changed, so that an unchanged picture builds nothing anew.
bool writeIfChanged(const QString& path, const QByteArray& content) {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == content) return true;
    old.close();
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: petalwick_bake_pictures <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    PictureStore& store = PictureStore::instance();
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource>\n";
    for (const QString& id : PictureStore::bakedIds()) {
        for (int ratio : PictureStore::kBakedRatios) {
            const QImage img = store.drawn(id, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (img.isNull()) {
                std::fprintf(stderr, "cannot draw %s\n", qPrintable(id));
                return 1;
            }
            QByteArray pixels;
            pixels.reserve(img.width() * img.height() * 4);
            for (int y = 0; y < img.height(); ++y)
                pixels.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4);
            const QString alias = PictureStore::bakedPath(id, ratio).mid(2);   // without ":/"
            const QString file = alias.section(QLatin1Char('/'), -1);
            if (!writeIfChanged(out.filePath(file), pixels)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(file)));
                return 1;
            }
            qrc += "  <file alias=\"" + alias.toUtf8() + "\">" + file.toUtf8() + "</file>\n";
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    if (!writeIfChanged(out.filePath(QStringLiteral("pictures.qrc")), qrc)) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    return 0;
}
