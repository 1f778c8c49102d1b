#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace qb {

// A 16-bit stereo WAV file being written. The header is brought up to date after every block,
// so the file is complete and playable whenever the program stops.
class WavFile {
public:
    static std::unique_ptr<WavFile> create(const std::string& path, int rate, std::string& error);
    ~WavFile();
    WavFile(const WavFile&) = delete;

    void append(std::span<const int16_t> interleaved);
    uint64_t frames() const { return dataBytes_ / 4; }

private:
    explicit WavFile(std::FILE* f, int rate) : file_(f), rate_(rate) {}
    void writeHeader();

    std::FILE* file_;
    int rate_;
    uint64_t dataBytes_ = 0;
};

}  // namespace qb
