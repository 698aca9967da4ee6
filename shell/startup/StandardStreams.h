#pragma once

// Standard input, output and error open, before anything else opens a
// descriptor. Launchers and service managers may start the program with
// any of them closed; the next descriptor opened (the termination signals'
// socket pair, the X connection) would take the number, and a message meant
// for the terminal would go into it. Those closed are opened on /dev/null.
void OpenStandardStreams();
