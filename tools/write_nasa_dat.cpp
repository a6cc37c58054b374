// Writes NASA.DAT, the gas species file of the property library, from
// data/nasa/nasa_gases.json (the NASA Glenn coefficients of McBride,
// Zehe and Gordon, NASA/TP-2002-211556; see data/nasa/README.md).
//   Usage: write_nasa_dat JSON NASA.DAT
// One 497-byte record a gaseous product, in source order, no header.  A gas
// with fewer than three intervals repeats its last upper temperature in the
// places left, with zero coefficients, so that every record has a third
// upper temperature for the plot range.  The names that an earlier species
// shadows (the lookup compares upper case) are printed.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/types.h"

namespace {

constexpr int NameLength = 20;
constexpr int RecordSize = 497;
constexpr int MaxIntervals = 3;
constexpr int ExponentCount = 8;
constexpr int CoefficientCount = 7;

std::vector<std::uint8_t> Record(const QJsonObject& species) {
  const QJsonArray intervals = species["intervals"].toArray();
  const int count = static_cast<int>(intervals.size());
  // The group of interval k, or an empty one beyond the last.
  auto interval = [&](int k) { return k < count ? intervals[k].toObject() : QJsonObject(); };
  zol::ByteWriter out;
  out.PutShortString(species["name"].toString().toStdString(), NameLength);
  out.PutInt32(species["n_intervals"].toInt());
  out.PutDouble(species["molar_mass"].toDouble());
  out.PutDouble(species["hf298_J_per_mol"].toDouble());
  for (int k = 0; k < MaxIntervals; ++k) out.PutDouble(interval(k)["T_low"].toDouble());
  for (int k = 0; k < MaxIntervals; ++k) {
    out.PutDouble(interval(k < count ? k : count - 1)["T_high"].toDouble());
  }
  for (int k = 0; k < MaxIntervals; ++k) {
    const QJsonArray e = interval(k)["exponents"].toArray();
    for (int i = 0; i < ExponentCount; ++i) out.PutDouble(e.at(i).toDouble());
  }
  for (int k = 0; k < MaxIntervals; ++k) {
    const QJsonArray a = interval(k)["a"].toArray();
    for (int i = 0; i < CoefficientCount; ++i) out.PutDouble(a.at(i).toDouble());
  }
  for (int k = 0; k < MaxIntervals; ++k) {
    const QJsonArray b = interval(k)["b"].toArray();
    for (int i = 0; i < 2; ++i) out.PutDouble(b.at(i).toDouble());
  }
  return out.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s JSON NASA.DAT\n", argv[0]);
    return 2;
  }
  QFile source(argv[1]);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
  const QJsonArray species = root["species"].toArray();
  const int products = root["n_product_gases"].toInt();
  if (products <= 0 || products > species.size()) {
    std::fprintf(stderr, "%s holds no list of gaseous products\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  std::map<std::string, std::string> firstOfName;
  for (int n = 0; n < products; ++n) {
    const QJsonObject gas = species[n].toObject();
    const std::vector<std::uint8_t> record = Record(gas);
    if (record.size() != RecordSize) {
      std::fprintf(stderr, "record %d has %zu bytes\n", n + 1, record.size());
      return 1;
    }
    out.write(reinterpret_cast<const char*>(record.data()), RecordSize);
    const std::string name = gas["name"].toString().toStdString();
    const auto [first, added] = firstOfName.emplace(zol::UpperCase(name), name);
    if (!added)
      std::printf("NASA.DAT: %s is shadowed by %s\n", name.c_str(), first->second.c_str());
  }
  out.close();
  return out ? 0 : 1;
}
