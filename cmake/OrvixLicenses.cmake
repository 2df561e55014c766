# The licence texts of what the program links (and the AAC library it loads at
# run time), copied at build time from Debian's copyright files into
# share/licenses/ORVIX beside the bin folder, where the credits dialog says
# they are, and installed to the same place under the prefix.
set(ORVIX_LICENSE_DOC_DIR /usr/share/doc CACHE PATH "Folder of the packages' copyright files")
set(ORVIX_LICENSE_DIR ${CMAKE_BINARY_DIR}/share/licenses/ORVIX)

# File name | Debian package whose copyright file it is
set(_orvix_licenses
    "Qt6|libqt6core6"
    "GLib|libglib2.0-0"
    "LAME|libmp3lame0"
    "FFmpeg|libavcodec59"
    "JACK|libjack-jackd2-0"
    "libsecret|libsecret-1-0"
    "GnuTLS|libgnutls30"
    "libcurl|libcurl4"
    "PortAudio|libportaudio2"
    "PortMidi|libportmidi0"
    "libX11|libx11-6"
    "zlib|zlib1g"
    "FLAC|libflac12"
    "libogg|libogg0"
    "libvorbis|libvorbis0a"
    "libopus|libopus0"
    "libsamplerate|libsamplerate0"
    "QtKeychain|libqt6keychain1"
    "libsrt|libsrt1.5-gnutls"
    "OpenSSL|libssl3"
    "SQLite|libsqlite3-0"
    "FDK-AAC|libfdk-aac2")

set(_orvix_license_files)
foreach(entry IN LISTS _orvix_licenses)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 package)
    set(from ${ORVIX_LICENSE_DOC_DIR}/${package}/copyright)
    set(to ${ORVIX_LICENSE_DIR}/${name}.txt)
    if(NOT EXISTS ${from})
        # fdk-aac is optional (non-free); the others come with their -dev packages.
        message(WARNING "No licence text for ${name}: ${from} is missing")
        continue()
    endif()
    add_custom_command(OUTPUT ${to}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVIX_LICENSE_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to}
        DEPENDS ${from} VERBATIM)
    list(APPEND _orvix_license_files ${to})
endforeach()
add_custom_target(orvix_licenses ALL DEPENDS ${_orvix_license_files})

include(GNUInstallDirs)
install(DIRECTORY ${ORVIX_LICENSE_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses)
