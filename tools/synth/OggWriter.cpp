/*
 * Encodes stereo audio to Ogg Vorbis through a temporary file that replaces the target only once
 * it is complete. writeOggVorbis builds an Encoder, then calls encode and close in that order
 * before renaming. Inside the Encoder, samples go to libvorbis, which yields blocks, then packets;
 * libogg gathers the packets into pages, and writePage puts those in the file. Failures surface as
 * exceptions, and the temporary file is removed before they reach the caller.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace synth {

namespace {

// Owns the libogg/libvorbis state and the output file; releases them on every path.
class Encoder {
public:
    Encoder(const std::filesystem::path& path, float quality, const std::string& title, int serial)
        : path_(path) {
        vorbis_info_init(&vi_);
        if (vorbis_encode_init_vbr(&vi_, 2, kSampleRate, quality) != 0) {
            // Only vi_ has been initialised at this point, so it is cleared alone instead of
            // through clear().
            vorbis_info_clear(&vi_);
            throw std::runtime_error("libvorbisenc refused quality " + std::to_string(quality));
        }
        vorbis_comment_init(&vc_);
        vorbis_comment_add_tag(&vc_, "TITLE", title.c_str());
        vorbis_comment_add_tag(&vc_, "ENCODER", "torchdeep synth_sounds");
        vorbis_analysis_init(&vd_, &vi_);
        vorbis_block_init(&vd_, &vb_);
        ogg_stream_init(&os_, serial);

        file_ = std::fopen(path.c_str(), "wb");
        if (!file_) {
            // errno is saved first because the cleanup may overwrite it. The destructor does not
            // run when a constructor throws, so clear() has to be called here.
            const int err = errno;
            clear();
            throw std::runtime_error("cannot open " + path.string() +
                                     " for writing: " + std::strerror(err));
        }
    }

    ~Encoder() {
        if (file_)
            std::fclose(file_);
        clear();
    }

    // The libvorbis structs point at one another and own heap memory, so a copy would refer to the
    // wrong object and free things twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void encode(const Stereo& audio) {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd_, &vc_, &header, &comments, &codebooks);
        ogg_stream_packetin(&os_, &header);
        ogg_stream_packetin(&os_, &comments);
        ogg_stream_packetin(&os_, &codebooks);
        ogg_page page;
        // Flushing puts the three header packets out before any audio, so that audio begins on a
        // fresh page as the format requires.
        while (ogg_stream_flush(&os_, &page) != 0)
            writePage(page);

        constexpr std::size_t kChunk = 4096;
        for (std::size_t at = 0; at < audio.size(); at += kChunk) {
            // The last chunk may be shorter: 10000 samples go in as 4096, 4096 and 1808.
            const std::size_t n = std::min(kChunk, audio.size() - at);
            float** buf = vorbis_analysis_buffer(&vd_, static_cast<int>(n));
            std::copy_n(audio.l.data() + at, n, buf[0]);
            std::copy_n(audio.r.data() + at, n, buf[1]);
            if (vorbis_analysis_wrote(&vd_, static_cast<int>(n)) != 0)
                throw std::runtime_error("libvorbis rejected audio");
            drain();
        }
        // A count of zero tells libvorbis that the input has ended. The drain after it fetches the
        // blocks still held back.
        vorbis_analysis_wrote(&vd_, 0);  // end of stream
        drain();
        while (ogg_stream_flush(&os_, &page) != 0)
            writePage(page);
    }

    void close() {
        std::FILE* f = file_;
        // Cleared before anything can throw, so the destructor does not close the same handle
        // again.
        file_ = nullptr;
        // Buffered writes can fail late, for example on a full disk, so the flush is checked here;
        // the destructor's fclose ignores its result.
        if (std::fflush(f) != 0 || std::ferror(f) != 0) {
            std::fclose(f);
            throw std::runtime_error("error writing " + path_.string());
        }
        if (std::fclose(f) != 0)
            throw std::runtime_error("error closing " + path_.string());
    }

private:
    void drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&vd_, &vb_) == 1) {
            // The null packet sends the block through the bitrate manager, which hands packets
            // back in the loop below.
            if (vorbis_analysis(&vb_, nullptr) != 0 || vorbis_bitrate_addblock(&vb_) != 0)
                throw std::runtime_error("libvorbis failed to encode a block");
            while (vorbis_bitrate_flushpacket(&vd_, &packet) == 1) {
                ogg_stream_packetin(&os_, &packet);
                while (ogg_stream_pageout(&os_, &page) != 0)
                    writePage(page);
            }
        }
    }

    void writePage(const ogg_page& page) {
        if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file_) !=
                static_cast<std::size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file_) !=
                static_cast<std::size_t>(page.body_len))
            throw std::runtime_error("error writing " + path_.string());
    }

    void clear() {
        // Releases in reverse order of setup; vi_ goes last because the other libvorbis state
        // refers to it.
        ogg_stream_clear(&os_);
        vorbis_block_clear(&vb_);
        vorbis_dsp_clear(&vd_);
        vorbis_comment_clear(&vc_);
        vorbis_info_clear(&vi_);
    }

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    vorbis_info vi_{};
    vorbis_comment vc_{};
    vorbis_dsp_state vd_{};
    vorbis_block vb_{};
    ogg_stream_state os_{};
};

}  // namespace

void writeOggVorbis(const std::filesystem::path& path, const Stereo& audio, float quality,
                    const std::string& title, int serial) {
    if (audio.size() == 0)
        throw std::runtime_error("no audio for " + path.string());
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    try {
        Encoder enc(tmp, quality, title, serial);
        enc.encode(audio);
        // The file must be closed and checked before the rename makes it visible under its final
        // name.
        enc.close();
        std::filesystem::rename(tmp, path);
    } catch (...) {
        // Unwinding has already destroyed enc and closed the file. The error_code overload does
        // not throw, so the original exception is the one passed on.
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw;
    }
}

}  // namespace synth
