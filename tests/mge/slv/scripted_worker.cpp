// A stand-in for the render worker that plays a script, for the process
// manager and boxed builder tests. Started by the real process manager with
// (process id, pipe name, report URI); the script is the file named by the
// environment variable LUMI_TEST_WORKER_SCRIPT, one command a line:
//   connect | close          connect to the pipe through the pipe client, or close it
//   receive                  read one packet and log it
//   ack | result N           send an acknowledgement or call 1 with "intresult" N
//   call ID [name=value...]  send a call packet
//   rgb W H | yuv W H        write a raw picture of that size (grey)
//   raw HEX                  write raw bytes
//   report TEXT              write TEXT (UTF-8) over the report file
//   sleep MS | exit CODE     pause, or end with the exit code
//   drain                    read until the pipe closes, then end with 0
// Received packets are logged to "<script>.log": the type name and, for
// calls, the id, then one "  name=value" line per parameter ("\n" escaped).
// Any error ends the program with 3 and the error on stderr.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "mge/slv/ack_packet.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/packet_io.h"
#include "peru/exception.h"
#include "peru/pipe_manager.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"

namespace {

using namespace mge::slv;
using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

std::string escapeLines(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

void logPacket(std::ofstream& log, const IDataPacket& packet) {
    log << toUTF8Bytes(packet.getTypeName());
    if (auto* call = dynamic_cast<const CFunctionCallPacket*>(&packet)) {
        log << " " << call->getFunctionId() << "\n";
        for (const peru::String& name : call->getParameterNames())
            log << "  " << toUTF8Bytes(name) << "="
                << escapeLines(toUTF8Bytes(call->getParameter(name))) << "\n";
    } else {
        log << "\n";
    }
    log.flush();
}

void writePicture(peru::IPipeClient* pipe, int32_t width, int32_t height, bool yuv) {
    std::vector<uint8_t> bytes(8);
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(i)] = uint8_t(uint32_t(width) >> (8 * i));
        bytes[size_t(4 + i)] = uint8_t(uint32_t(height) >> (8 * i));
    }
    size_t pixels = yuv ? size_t(width) * size_t(height) * 3 / 2 : size_t(width) * height * 4;
    bytes.resize(8 + pixels, 0x80);
    pipe->write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

int play(const std::string& scriptPath, const std::string& pipeName, const std::string& report) {
    std::ifstream script(scriptPath);
    std::ofstream log(scriptPath + ".log", std::ios::app);
    peru::P<peru::IPipeClient> pipe;
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "connect") {
            pipe = peru::getPipeManager()->createPipeClient(fromUTF8Bytes(pipeName));
            if (!pipe->connect())
                return 4;
        } else if (command == "close") {
            pipe = nullptr;
        } else if (command == "receive") {
            logPacket(log, *readPacket(pipe.get()));
        } else if (command == "ack") {
            writePacket(pipe.get(), peru::newObject<CAckPacket>().get());
        } else if (command == "result" || command == "call") {
            int32_t id = kFunctionResult;
            if (command == "call")
                words >> id;
            peru::P<CFunctionCallPacket> call = peru::newObject<CFunctionCallPacket>(id);
            std::string pair;
            if (command == "result") {
                words >> pair;
                call->setParameter("intresult", fromUTF8Bytes(pair));
            }
            while (words >> pair) {
                size_t equals = pair.find('=');
                call->setParameter(fromUTF8Bytes(pair.substr(0, equals)),
                                   fromUTF8Bytes(pair.substr(equals + 1)));
            }
            writePacket(pipe.get(), call.get());
        } else if (command == "rgb" || command == "yuv") {
            int32_t width = 0, height = 0;
            words >> width >> height;
            writePicture(pipe.get(), width, height, command == "yuv");
        } else if (command == "raw") {
            std::string hex;
            words >> hex;
            std::vector<uint8_t> bytes;
            for (size_t i = 0; i + 1 < hex.size(); i += 2)
                bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
            pipe->write(bytes.data(), static_cast<int32_t>(bytes.size()));
        } else if (command == "report") {
            std::string text;
            std::getline(words >> std::ws, text);
            std::ofstream(report, std::ios::binary | std::ios::trunc) << text;
        } else if (command == "sleep") {
            int ms = 0;
            words >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else if (command == "exit") {
            int code = 0;
            words >> code;
            std::_Exit(code);
        } else if (command == "drain") {
            char byte;
            try {
                for (;;)
                    pipe->read(&byte, 1);
            } catch (const peru::CException&) {
                return 0;  // the editor closed the pipe
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* script = std::getenv("LUMI_TEST_WORKER_SCRIPT");
    if (argc != 4 || !script)
        return 2;
    try {
        std::string report =
            toUTF8Bytes(peru::uriToPathViaSystem(peru::makeURI(fromUTF8Bytes(argv[3])).get(), 0));
        return play(script, argv[2], report);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scripted worker: %s\n", error.what());
        return 3;
    }
}
