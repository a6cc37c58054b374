// The poppler tools (poppler-utils) that read printed PDF files back.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zol::test {

// pdftotext or pdftoppm cannot be found: the tests that read PDF files skip.
inline bool PopplerMissing() {
  return QStandardPaths::findExecutable("pdftotext").isEmpty() ||
         QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// Standard output of a poppler tool; empty when it did not run.
inline QString Poppler(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace zol::test
