// SPDX-License-Identifier: MIT
// relief-inspect's report on a small blob, its error on a damaged one, and its bounds: on the
// figures it keeps per layer, and on the input it reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "scene/SceneFormat.h"
#include "tests/scene/AllocationProbe.h"
#include "tests/scene/SceneFixtures.h"
#include "tools/relief-inspect/Inspect.h"

namespace {

constexpr std::uint32_t kWater = blob::Rgb(0x00, 0x40, 0xB4);

// Every figure in the expected report is derived from these values, so a change here needs the
// matching change there. The damaged-blob test also relies on the three bytes added at the end.
std::vector<std::uint8_t> InspectFixture() {
  blob::Scene scene;
  // The extremes are spread over the vertices: x runs from -1.5 here to 3.25 in `b`, y from -1 in
  // `b` to 2 here, and z from 0 in `b` to 0.75 in `c`.
  const blob::TerrainVertex a{{0, 0, 1}, blob::Rgb(1, 2, 3), {-1.5f, 2, 0.25f}};
  // The only normal of length zero, reported as "zero normals: 1".
  const blob::TerrainVertex b{{0, 0, 0}, blob::Rgb(4, 5, 6), {3.25f, -1, 0}};
  // Differs from `a` in colour only by the top byte and still counts as a colour of its own.
  const blob::TerrainVertex c{{0, 0, 1}, blob::Rgb(1, 2, 3) | 0x01000000u, {0, 0.5f, 0.75f}};  // a 3rd word
  scene.Terrain = {ObjectOf(4, {a, b, c}), ObjectOf(7, {})};
  const blob::AttributeBlock one{"NAM", {{"NAM", "x"}}};
  const blob::AttributeBlock two{"NAM", {{"NAM", "y"}, {"LENGTH", "12,5"}}};
  // The shapes hold 2, 1 and 1 parts, 4 in all, with 2 + 0 + 3 + 3 = 8 vertices. The two blocks
  // add up to 1 + 2 = 3 pairs. kWater is used twice but listed once.
  scene.Layers.push_back(
      {"\xC2\xEE\xE4\xED\xE8 \xE1\xE0\xF1\xE5\xE9\xED\xE8",
       1,
       16711680,
       {ShapeOf(StyleOf(0x65, kWater, one), {PartOf(StyleOf(0), {{1, 1, 0.1f}, {2, 2, 0.2f}}), PartOf()}),
        ShapeOf(StyleOf(0), {PartOf(StyleOf(0x62, kWater, two), {{-8, 0, 0}, {8, 1, 0.5f}, {0, -5, 0.25f}})}),
        ShapeOf(StyleOf(0x34, kRed), {PartOf(StyleOf(0), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})})}});
  // The quote and the control byte must come out escaped, and a layer without shapes must show "-"
  // for its colours.
  scene.Layers.push_back({"a\"b\x01", 0, -1, {}});
  std::vector<std::uint8_t> bytes = blob::WriteScene(scene);
  // Bytes past the terminator are no error: the report gives the end as size - 3 and counts 3
  // trailing bytes.
  bytes.insert(bytes.end(), {0xEE, 0xEE, 0xEE});
  return bytes;
}

TEST(Inspect, ReportsEveryKeyInOrder) {
  const std::vector<std::uint8_t> bytes = InspectFixture();
  std::ostringstream out, err;
  ASSERT_EQ(Inspect(bytes, out, err), 0) << err.str();
  const std::size_t size = bytes.size();
  EXPECT_EQ(out.str(), "bytes: " + std::to_string(size) +
                           "\n"
                           "terrain objects: 2\n"
                           "terrain triangles: 1\n"
                           "terrain vertices: 3\n"
                           "object codes: 4, 7\n"
                           "terrain colours: 3\n"
                           "zero normals: 1\n"
                           "terrain x: -1.500 .. 3.250\n"
                           "terrain y: -1.000 .. 2.000\n"
                           "terrain z: 0.000 .. 0.750\n"
                           "layers: 2\n"
                           "layer 1: \"Водни басейни\" flag 1 tag 16711680 shapes 3 parts 4 vertices 8\n"
                           "layer 1 parts: points 0, line strips 1, triangles 1, triangle strips 2, stippled 1\n"
                           "layer 1 colours: 0040B4, FF0000\n"
                           "layer 1 attribute blocks: 2 (pairs 3)\n"
                           "layer 2: \"a\\\"b\\x01\" flag 0 tag -1 shapes 0 parts 0 vertices 0\n"
                           "layer 2 parts: points 0, line strips 0, triangles 0, triangle strips 0, stippled 0\n"
                           "layer 2 colours: -\n"
                           "layer 2 attribute blocks: 0 (pairs 0)\n"
                           "layer x: -8.000 .. 8.000\n"
                           "layer y: -5.000 .. 2.000\n"
                           "layer z: 0.000 .. 0.500\n"
                           "end: " +
                           std::to_string(size - 3) +
                           "\n"
                           "trailing bytes: 3\n");
  EXPECT_EQ(err.str(), "");
}

TEST(Inspect, DamagedBlobPrintsOnlyTheErrorAndFails) {
  std::vector<std::uint8_t> bytes = InspectFixture();
  // The terminator's length still says 7 but only 5 of its characters remain, so it is the string
  // read that fails and not the read of its length.
  bytes.resize(bytes.size() - 3 - 2);  // the trailing bytes and part of the terminator
  std::ostringstream out, err;
  EXPECT_EQ(Inspect(bytes, out, err), 1);
  // Nothing of the report may be printed before the whole blob has proved readable.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), std::string("error: ") + kReadStringFailed + "\n");
}

// Zero bytes read as a terrain of no objects and empty, nameless layers of 16 bytes each.
std::vector<std::uint8_t> EmptyLayers(std::size_t count) {
  // The 4 bytes are the terrain's object count. The 16 of a layer are four zero 32-bit values:
  // name length, flag, tag and shape count.
  std::vector<std::uint8_t> bytes(4 + 16 * count, 0);
  blob::BlobWriter end;
  end.String(kTerminator);
  const std::vector<std::uint8_t> terminator = end.Take();
  bytes.insert(bytes.end(), terminator.begin(), terminator.end());
  return bytes;
}

TEST(Inspect, LayersPastTheHundredthAreAddedUpAndKeepNothingEach) {
  const std::vector<std::uint8_t> bytes = EmptyLayers(65536);  // 1 MiB
  std::ostringstream out, err;
  // Started after the input is built, so its 1 MiB is not counted. The report text that Inspect
  // writes to `out` is.
  AllocationProbe probe;
  ASSERT_EQ(Inspect(bytes, out, err), 0) << err.str();
  // A record per layer would hold well over 20 bytes for each of the 65536.
  EXPECT_LT(probe.Peak(), 256u << 10) << "bytes held at once";
  const std::string report = out.str();
  EXPECT_NE(report.find("layers: 65536\n"), std::string::npos);
  EXPECT_NE(report.find("\nlayer 100: \"\" flag 0 tag 0 shapes 0 parts 0 vertices 0\n"), std::string::npos);
  // Layer 100 is the last with lines of its own; the rest share the summary checked next.
  EXPECT_EQ(report.find("\nlayer 101:"), std::string::npos);
  // Searched for as one string, which also proves that these lines follow each other with nothing
  // between them.
  EXPECT_NE(report.find("\nlayers 101 to 65536: shapes 0 parts 0 vertices 0\n"
                        "layers 101 to 65536 parts: points 0, line strips 0, triangles 0, triangle strips 0, "
                        "stippled 0\n"
                        "layers 101 to 65536 colours: -\n"
                        "layers 101 to 65536 attribute blocks: 0 (pairs 0)\n"
                        "layer x: -\n"),
            std::string::npos)
      << report.substr(report.size() > 600 ? report.size() - 600 : 0);
}

// relief-inspect itself, run on files, fifos and directories.
struct InspectRun {
  // Stays -1 when the program could not be started. Otherwise it is the exit code, or 128 plus the
  // signal number: 137 for a kill by signal 9.
  int Status = -1;
  std::string Out, Err;
  // From ru_maxrss, which Linux gives in KiB.
  long MaxResidentKiB = 0;
};

// Reads what is there on `fd` until its end.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  // A read of 0 means that every write end of the pipe is closed. An interrupted read is tried
  // again; another error ends the loop with the text gathered so far.
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  return text;
}

InspectRun RunInspect(const std::vector<std::string>& arguments) {
  int out[2], err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::vector<std::string> args = {RELIEF_INSPECT};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `args`, which must not change or go away before the
  // spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, RELIEF_INSPECT, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends must be closed before reading. While they are open the pipes never
  // report their end, and ReadAll would wait forever even after the program has exited.
  close(out[1]);
  close(err[1]);
  InspectRun run;
  EXPECT_EQ(spawned, 0) << "cannot start " << RELIEF_INSPECT;
  if (spawned == 0) {
    // Its error output is short; its report may not be, so it is read first.
    run.Out = ReadAll(out[0]);
    run.Err = ReadAll(err[0]);
    int status = 0;
    rusage usage{};
    // Waiting comes after both pipes are drained, since a program blocked on a full pipe would
    // never exit. wait4 gives the usage of this one child, so an earlier, larger run does not
    // affect the figure.
    wait4(pid, &status, 0, &usage);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.MaxResidentKiB = usage.ru_maxrss;
  }
  close(out[0]);
  close(err[0]);
  return run;
}

class InspectInput : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char dir[] = "/tmp/relief-inspect-test.XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    FDir = dir;
  }
  void TearDown() override { std::system(("rm -rf '" + FDir + "'").c_str()); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = FDir + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // An ASSERT cannot be used in a function that returns a value, hence the separate test of `f`
    // below.
    EXPECT_NE(f, nullptr);
    if (f) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    return path;
  }

  // The most the program holds at once for a blob of a few bytes.
  long BaselineKiB() {
    // One empty layer makes a blob of 4 + 16 + 11 = 31 bytes, so its data adds next to nothing to
    // the figure.
    const InspectRun run = RunInspect({Write("tiny.blob", EmptyLayers(1))});
    EXPECT_EQ(run.Status, 0) << run.Err;
    return run.MaxResidentKiB;
  }

  std::string FDir;
};

constexpr std::size_t kSmallLimit = std::size_t{1} << 20;
// Above what the program takes for a tiny blob (its libraries, and a sanitizer's own memory in
// a sanitized build): a small multiple of the limit, far below the input it was given.
constexpr long kAboveBaselineKiB = 16 << 10;

// Compared with the whole error output, so wording, path and the limit in plain decimal bytes must
// match the program exactly.
std::string TooLarge(const std::string& path, std::size_t limit) {
  return "error: " + path + ": holds more than " + std::to_string(limit) +
         " bytes, the most accepted (see --max-bytes)\n";
}

TEST_F(InspectInput, HelpStatesTheLimitAndItsOption) {
  const InspectRun run = RunInspect({"--help"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(run.Out.find("--max-bytes N"), std::string::npos) << run.Out;
  // 256 x 1048576 = 268435456.
  EXPECT_NE(run.Out.find("default 268435456, 256 MiB"), std::string::npos) << run.Out;
}

TEST_F(InspectInput, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsRefused) {
  const std::vector<std::uint8_t> bytes = EmptyLayers(2);
  const std::string path = Write("two.blob", bytes);
  // Two layers make 4 + 32 + 11 = 47 bytes. A limit of 47 lets the file through, and 46 refuses
  // it.
  const InspectRun fits = RunInspect({"--max-bytes", std::to_string(bytes.size()), path});
  EXPECT_EQ(fits.Status, 0) << fits.Err;
  EXPECT_NE(fits.Out.find("layers: 2\n"), std::string::npos) << fits.Out;
  const InspectRun over = RunInspect({"--max-bytes", std::to_string(bytes.size() - 1), path});
  EXPECT_EQ(over.Status, 1);
  EXPECT_EQ(over.Out, "");
  EXPECT_EQ(over.Err, TooLarge(path, bytes.size() - 1));
}

TEST_F(InspectInput, ALargeFileOfZerosStopsAtTheLimit) {
  // 128 MiB that take no disk: a file with a hole.
  const std::string path = FDir + "/zeros";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // Extending the empty file leaves a hole that reads as zeros.
  ASSERT_EQ(ftruncate(fd, off_t{128} << 20), 0);
  close(fd);
  const InspectRun run = RunInspect({"--max-bytes", std::to_string(kSmallLimit), path});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, TooLarge(path, kSmallLimit));
  // Holding all 128 MiB would go far past the 16 MiB allowed above the baseline.
  EXPECT_LT(run.MaxResidentKiB, BaselineKiB() + kAboveBaselineKiB);
}

TEST_F(InspectInput, AnEndlessFifoStopsAtTheLimit) {
  const std::string path = FDir + "/endless";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // Without this the signal would end the whole test program. The setting is process-wide and is
  // not restored, and spawned programs inherit it.
  signal(SIGPIPE, SIG_IGN);  // the writer learns of the reader's end from EPIPE
  std::atomic<bool> opened{false};
  // Opening a fifo for writing blocks until somebody opens it for reading, so it needs a thread of
  // its own while RunInspect starts the reader.
  std::thread writer([&] {
    const int fd = open(path.c_str(), O_WRONLY);
    opened = true;
    if (fd < 0) return;
    const std::vector<char> zeros(1 << 16, 0);
    // Ends once the program has closed its end: write then returns -1.
    while (write(fd, zeros.data(), zeros.size()) > 0) {
    }
    close(fd);
  });
  const InspectRun run = RunInspect({"--max-bytes", std::to_string(kSmallLimit), path});
  // If the program never opened the fifo, the writer still waits in open and the join would hang.
  // A non-blocking open for reading returns at once and releases it; closing that end makes its
  // writes fail.
  if (!opened) close(open(path.c_str(), O_RDONLY | O_NONBLOCK));  // lets a writer still waiting go
  // Nothing between the thread's start and this join may return early, as destroying a joinable
  // thread terminates the process.
  writer.join();
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, TooLarge(path, kSmallLimit));
  EXPECT_LT(run.MaxResidentKiB, BaselineKiB() + kAboveBaselineKiB);
}

// Both cases exit with 1 like a damaged blob, but the message names the path and the cause.
TEST_F(InspectInput, ADirectoryOrAMissingFileIsANamedError) {
  const InspectRun directory = RunInspect({FDir});
  EXPECT_EQ(directory.Status, 1);
  EXPECT_EQ(directory.Err, "error: " + FDir + ": is a directory, not a scene file\n");
  const InspectRun missing = RunInspect({FDir + "/none"});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "error: " + FDir + "/none: cannot open: No such file or directory\n");
}

}  // namespace
