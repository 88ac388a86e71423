/*
 * Checks that WriteOrReport runs the write it is given, returns whether it worked, and tells the
 * user only when it failed.
 */
#include "console/write_failure.h"

#include <gtest/gtest.h>

#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/scripted_backend.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"

namespace {

TEST(WriteOrReport, AFullDiskIsReportedAndTheOldFileKept) {
  ScratchDirectory dir;
  ScratchDirectory::WriteFile("KEEP.FLB", "old");
  ScriptedBackend backend;
  Console con(backend);
  std::string said;
  // Row 10 is captured while the message waits for its key, the moment at which the user would see
  // it.
  backend.onKeyWait = [&](const ScreenMemory& s) { said = RowText(s, 10); };
  backend.Type("x");
  // Starts after the old file is written, which itself needs space, and is cleared before the file
  // is read back.
  FullDisk full;
  const bool written = WriteOrReport(con, [] {
    auto out = OutFile::Create("keep.flb");
    const std::string bytes(500, 'x');
    out->Write(bytes.data(), bytes.size());
    out->Close();
  });
  full.Clear();
  EXPECT_FALSE(written);
  EXPECT_NE(said.find("could not be written"), std::string::npos);
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(ScratchDirectory::ReadFile("KEEP.FLB"), "old");
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST(WriteOrReport, AWriteThatWorksSaysNothing) {
  ScriptedBackend backend;
  Console con(backend);
  bool ran = false;
  EXPECT_TRUE(WriteOrReport(con, [&] { ran = true; }));
  // Shows that true came from running the callback, not from skipping it.
  EXPECT_TRUE(ran);
  EXPECT_EQ(backend.ShowCount(), 0);
}

}  // namespace
