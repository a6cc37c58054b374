// Writes JANAF.DLP, the data file of the JANAF procedure, from
// data/janaf/janaf_gases.json: a header, one 149-byte record per species in
// file order, and the 32-bit offset of the first record.  The same input
// gives the same bytes.  Names that an earlier record shadows (the lookup
// takes the first match) are printed.
// Usage: write_janaf_dlp JSON OUTPUT
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr char kHeader[] = "ZOL JANAF data: NASA seven-coefficient gas polynomials\r\n\x1A";
constexpr int kNameLength = 20;

int Fail(const std::string& text) {
  std::fprintf(stderr, "write_janaf_dlp: %s\n", text.c_str());
  return 1;
}

void PutDouble(std::string& out, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// false when a field is missing or of the wrong shape.
bool PutRecord(std::string& out, const QJsonObject& species) {
  const std::string name = species["record_name"].toString().toStdString();
  const QJsonArray high = species["coef_high"].toArray();
  const QJsonArray low = species["coef_low"].toArray();
  if (name.empty() || name.size() > kNameLength || high.size() != 7 || low.size() != 7 ||
      !species["T_low"].isDouble() || !species["T_high"].isDouble()) {
    return false;
  }
  out += static_cast<char>(name.size());
  out += name;
  out.append(kNameLength - name.size(), '\0');
  PutDouble(out, species["T_low"].toDouble());
  PutDouble(out, species["T_high"].toDouble());
  for (const QJsonArray* set : {&high, &low}) {
    for (const QJsonValue& value : *set) {
      if (!value.isDouble()) return false;
      PutDouble(out, value.toDouble());
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: write_janaf_dlp JSON OUTPUT");
  QFile json(QString::fromLocal8Bit(argv[1]));
  if (!json.open(QIODevice::ReadOnly)) return Fail(std::string("cannot read ") + argv[1]);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json.readAll(), &error);
  if (document.isNull()) return Fail(error.errorString().toStdString());
  const QJsonArray species = document.object()["species"].toArray();
  if (species.isEmpty()) return Fail("no species");

  std::string out(kHeader, sizeof kHeader - 1);
  const auto offset = static_cast<std::uint32_t>(out.size());
  std::map<std::string, int> first;  // record name -> its first species
  for (int k = 0; k < species.size(); ++k) {
    const QJsonObject s = species[k].toObject();
    if (!PutRecord(out, s)) return Fail("species " + std::to_string(k + 1) + " is malformed");
    const std::string name = s["record_name"].toString().toStdString();
    const auto [earlier, fresh] = first.emplace(name, k + 1);
    if (!fresh) {
      std::printf("JANAF.DLP: species %d (%s) is shadowed by species %d\n", k + 1,
                  s["name"].toString().toStdString().c_str(), earlier->second);
    }
  }
  for (int i = 0; i < 4; ++i) out += static_cast<char>((offset >> (8 * i)) & 0xFF);

  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file.flush()) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
