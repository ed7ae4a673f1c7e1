# Writes a text file into a C++ source as one string, so the program carries the data and needs no file of it at run
# time. Run as: cmake -DINPUT=file -DOUTPUT=file.cpp -DNAMESPACE=ns -DNAME=kName -P EmbedText.cmake
# The source defines `const std::string_view ns::kName`, the file's bytes unchanged.
file(READ "${INPUT}" text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the raw string's end, )embedded\"")
endif()
file(WRITE "${OUTPUT}.new"
     "// Made by the build from ${INPUT}: edit that file, not this one.\n"
     "#include <string_view>\n\n"
     "namespace ${NAMESPACE} {\n"
     "extern const std::string_view ${NAME};\n"
     "const std::string_view ${NAME} = R\"embedded(${text})embedded\";\n"
     "}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
