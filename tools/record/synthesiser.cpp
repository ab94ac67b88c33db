/*
 * Writes the phrase to a text file and has the speaker's program turn it into a WAV file. The text
 * file lies beside the WAV file and stays there, so the caller has to clear the folder.
 */
#include "synthesiser.h"

#include <map>

#include "base/entry.h"
#include "base/files.h"
#include "base/words.h"
#include "programs.h"

void synthesise(const std::string& speaker, const std::string& phrase, const std::string& wavFile) {
    static const std::map<std::string, std::vector<std::string>> commands{
        {"tiko", {"flite", "-voice", "rms", "--setf", "duration_stretch=1.2"}},
        {"pelka", {"flite", "-voice", "slt", "--setf", "int_f0_target_mean=220"}},
        {"dunmo", {"flite", "-voice", "awb", "--setf", "int_f0_target_mean=165"}},
        {"teacher", {"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)"}},
    };
    if (!commands.contains(speaker)) throw ContentError(unknown("speaker", speaker, keysOf(commands)));

    const std::string textFile = wavFile + ".txt";
    writeFile(textFile, phrase + "\n");
    std::vector<std::string> command = commands.at(speaker);
    // Both flite and text2wave take these last arguments.
    command.insert(command.end(), {"-o", wavFile, textFile});
    runProgram(command);
}
