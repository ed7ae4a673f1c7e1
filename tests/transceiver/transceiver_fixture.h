// The transceiver on a virtual clock with the real engine, a panel without widgets and an input file in a fresh
// temporary folder. Errors that reach the default error handler are collected.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fake_panel.h"
#include "support/recording_host.h"
#include "support/temporary_folder.h"
#include "toolkit/errors.h"
#include "transceiver/transceiver.h"

namespace testing_support {

class FakeTransceiverView : public transceiver::TransceiverView {
public:
    std::string fileNameText() const override { return fileName; }
    std::string probeText() const override { return probe; }
    void setStatus(const std::string& text, toolkit::Rgb color) override {
        status = text;
        statusColor = color;
    }

    std::string fileName = "c:\\bk\\input.bk";
    std::string probe = "5";
    std::string status = transceiver::kWaitingStatus;
    toolkit::Rgb statusColor = transceiver::kWaitingColor;
};

struct TransceiverFixture : EngineFixture {
    TransceiverFixture() {
        host.memo = U" \r\n";  // the memo's text at launch
        view.fileName = inputPath().string();
        m_previousHandler = toolkit::setErrorHandler([this](const std::string& text) { errors.push_back(text); });
    }
    ~TransceiverFixture() { toolkit::setErrorHandler(std::move(m_previousHandler)); }

    std::filesystem::path inputPath() const { return folder.path() / "input.bk"; }

    // The ways a writer changes the input file.
    void writeInput(std::string_view bytes) { std::ofstream(inputPath(), std::ios::binary) << bytes; }
    void appendInput(std::string_view bytes) { std::ofstream(inputPath(), std::ios::binary | std::ios::app) << bytes; }
    // Writes another file and renames it over the input file.
    void renameOverInput(std::string_view bytes) {
        const auto written = folder.path() / "input.bk.new";
        std::ofstream(written, std::ios::binary) << bytes;
        std::filesystem::rename(written, inputPath());
    }
    void deleteAndRecreateInput(std::string_view bytes) {
        std::filesystem::remove(inputPath());
        writeInput(bytes);
    }

    TemporaryFolder folder;
    FakePanel panel{host};
    engine::Playback playback{engine, panel};
    FakeTransceiverView view;
    transceiver::Transceiver transceiver{scheduler, playback, panel, view};
    std::vector<std::string> errors;

private:
    toolkit::ErrorHandler m_previousHandler;
};

}  // namespace testing_support
