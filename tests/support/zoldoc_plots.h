// A saved document's plots as `zoldoc plots` lists them, compared with a
// kept text under tests/fixtures/plots/ (ZOL_UPDATE_DOCUMENTS=1 rewrites it).
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace zol::test {

inline void ExpectZoldocPlots(const std::string& saved, const std::string& keptName) {
  QProcess zoldoc;
  zoldoc.start(QString::fromStdString(std::string(ZOL_BINARY_DIR) + "/zoldoc"),
               {QStringLiteral("plots"), QString::fromStdString(saved)});
  ASSERT_TRUE(zoldoc.waitForFinished(60000));
  const std::string listed = zoldoc.readAllStandardOutput().toStdString();
  EXPECT_EQ(zoldoc.exitCode(), 0) << zoldoc.readAllStandardError().toStdString();
  const std::string kept = std::string(ZOL_FIXTURES_DIR) + "/plots/" + keptName;
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) std::ofstream(kept, std::ios::binary) << listed;
  EXPECT_EQ(listed, ReadFileBytes(kept));
}

}  // namespace zol::test
