#include "console/write_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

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
  std::string said, why;
  backend.onKeyWait = [&](const ScreenMemory& s) {
    said = RowText(s, 10);
    why = RowText(s, 11);
  };
  backend.Type("x");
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
  EXPECT_NE(why.find("the file would be larger than the system allows."),
            std::string::npos);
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

// The reason a save failed is the one the system gave, in plain words.
TEST(WriteFailureReason, SaysTheSystemsReason) {
  const std::pair<int, const char*> cases[] = {
      {EISDIR, "a folder of that name is in the way"},
      {EACCES, "no permission to write in this folder"},
      {EROFS, "the disk is read-only"},
      {ENOSPC, "the disk is full"},
      {EFBIG, "the file would be larger than the system allows"},
      {0, "no permission or no room in this folder"},
      {ETXTBSY, "text file busy"},  // the system's own words for the rest
  };
  for (const auto& [cause, text] : cases) {
    SCOPED_TRACE(cause);
    EXPECT_EQ(WriteFailureReason(cause), text);
  }
  EXPECT_EQ(CannotCreateText("Walker.flb", kErrAccessDenied, EISDIR),
            "Cannot create Walker.flb: a folder of that name is in the way.");
  EXPECT_EQ(CannotCreateText("a b.std", kErrPathNotFound, ENOENT),
            "Cannot create a b.std: it is not a valid DOS file name.");
}

TEST(ReadFailureReason, SaysTheSystemsReason) {
  EXPECT_EQ(ReadFailureReason(EACCES), "no permission to read it");
  EXPECT_EQ(ReadFailureReason(ENOENT), "it is gone");
}

}  // namespace
