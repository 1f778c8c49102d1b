/*
 * Writes 16-bit stereo PCM behind a 44-byte header. create writes the header first to reserve its
 * place; each append adds samples at the end, then rewrites the header with the new sizes and
 * returns to the end.
 */
#include "platform/headless/WavFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace qb {
namespace {

// WAV numbers are stored low byte first, whatever the machine's own order.
void le16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void le32(std::vector<uint8_t>& out, uint32_t v) {
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

// A WAV's sizes are 32-bit; a longer run keeps writing samples but the header stops growing.
constexpr uint64_t kMaxData = 0xFFFFFFFFull - 36;

}  // namespace

std::unique_ptr<WavFile> WavFile::create(const std::string& path, int rate, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write the sound file " + path + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    std::unique_ptr<WavFile> w(new WavFile(f, rate));
    w->writeHeader();
    return w;
}

WavFile::~WavFile() { std::fclose(file_); }

void WavFile::writeHeader() {
    uint32_t data = uint32_t(std::min(dataBytes_, kMaxData));
    std::vector<uint8_t> h;
    h.insert(h.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 1000 frames are 4000 data bytes, giving 4036
    // here.
    le32(h, 36 + data);
    h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le32(h, 16);
    le16(h, 1);                        // PCM
    le16(h, 2);                        // stereo
    le32(h, uint32_t(rate_));
    le32(h, uint32_t(rate_) * 4);      // bytes a second
    le16(h, 4);                        // bytes a frame
    le16(h, 16);                       // bits a sample
    h.insert(h.end(), {'d', 'a', 't', 'a'});
    le32(h, data);
    long end = std::ftell(file_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h.data(), 1, h.size(), file_);
    // In a new file the end is 0 and the position stays just after the header, where the samples
    // begin. Otherwise it must go back, or the next block would overwrite the first samples.
    if (end > 0) std::fseek(file_, end, SEEK_SET);
    std::fflush(file_);
}

void WavFile::append(std::span<const int16_t> interleaved) {
    std::vector<uint8_t> bytes;
    bytes.reserve(interleaved.size() * 2);
    for (int16_t s : interleaved) le16(bytes, uint16_t(s));
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    // Counted before writeHeader, which takes the data size from this total.
    dataBytes_ += bytes.size();
    writeHeader();
}

}  // namespace qb
